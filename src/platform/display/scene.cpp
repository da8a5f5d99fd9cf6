/*
 * Looks from the top of a scene downwards for a picture that covers the whole stage, and drops
 * what lies beneath it.
 */
#include "platform/display/scene.h"

#include <algorithm>

namespace quillmoor {
namespace {

bool hides_the_stage(const scene_item& item) {
    const auto* posed = std::get_if<posed_picture>(&item.content);
    // A turned picture's upright box would reach past its real edges, hence `only_moves`.
    return posed != nullptr && item.place.to_stage.only_moves() &&
           item.place.to_stage.apply(item.box).common(item.place.clip).contains(stage_area) &&
           posed->asset->hides_its_box();
}

} // namespace

std::span<const scene_item> uncovered(const scene& items) {
    const auto cover = std::find_if(items.rbegin(), items.rend(), hides_the_stage);
    // `base()` is one past the cover, so stepping back keeps the cover itself in the span.
    return {cover == items.rend() ? items.begin() : std::prev(cover.base()), items.end()};
}

} // namespace quillmoor
