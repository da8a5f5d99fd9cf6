// The display tree laid flat: what is to be seen, bottom to top. Drawing, the overlap test and the driver all read this
// rather than the tree.
#pragma once

#include "platform/display/picture_asset.h"
#include "platform/geometry.h"
#include "platform/text/typesetter.h"

#include <memory>
#include <span>
#include <variant>
#include <vector>

namespace quillmoor {

constexpr rect stage_area{0, 0, 800, 480};

struct placement {
    transform to_stage;
    /// Nothing shows outside this, in stage coordinates.
    rect clip;

    /// The same, seen from something that stands at `inner` within it.
    placement within(const transform& inner) const { return {to_stage * inner, clip}; }
    placement clipped_to(const rect& local) const { return {to_stage, clip.common(to_stage.apply(local))}; }
    bool shows(const rect& local) const { return clip.meets(to_stage.apply(local)); }

    friend bool operator==(const placement&, const placement&) = default;
};

constexpr placement unclipped{.clip = {-1e9, -1e9, 2e9, 2e9}};

struct posed_picture {
    const picture_asset* asset = nullptr;
    double phase = 0;

    /// A loop going round is no change of pose; a clip that plays once is.
    friend bool operator==(const posed_picture& a, const posed_picture& b) {
        return a.asset == b.asset && (a.asset->is_loop() || a.phase == b.phase);
    }
};

struct scene_item {
    std::variant<posed_picture, std::shared_ptr<const text_layout>, rgb> content;
    /// What layout and taps go by, before `place` is applied.
    rect box;
    placement place;

    friend bool operator==(const scene_item&, const scene_item&) = default;
};

using scene = std::vector<scene_item>;

/// From the topmost picture that hides the whole stage, upwards.
std::span<const scene_item> uncovered(const scene& items);

} // namespace quillmoor
