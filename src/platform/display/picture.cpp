#include "platform/display/picture.h"

namespace quillmoor {
namespace {

// How far a moving layer may stray from where it rests.
constexpr double reach = 200;

} // namespace

void picture::show(std::string_view name) {
    asset = &stage.pictures.find(name);
    started = stage.loop.now();
}

void picture::describe(scene& items, const placement& place) const {
    const rect own = box();
    if (asset == nullptr ||
        !place.shows({own.x - reach, own.y - reach, own.width + 2 * reach, own.height + 2 * reach})) {
        return;
    }
    items.push_back({.content = posed_picture{asset, asset->phase_at(stage.loop.now() - started)},
                     .box = asset->box,
                     .place = place.within(transform::of(own.corner()))});
}

} // namespace quillmoor
