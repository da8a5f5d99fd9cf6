/*
 * Keeps patches in the order they were filled, which is also their order in the scene, so later
 * ones lie over earlier ones.
 */
#include "platform/display/shape.h"

#include <algorithm>

namespace quillmoor {

rect shape::extent() const {
    rect all;
    for (const patch& each : patches) {
        all = all.joined(each.area);
    }
    return all;
}

void shape::describe(scene& items, const placement& place) const {
    for (const patch& each : patches) {
        if (place.shows(each.area)) {
            items.push_back({.content = each.colour, .box = each.area, .place = place});
        }
    }
}

// Gaps between patches take no touches, though `extent` spans them.
display_object* shape::find_target(point local) {
    return std::ranges::any_of(patches, [&](const patch& each) { return each.area.contains(local); }) ? this : nullptr;
}

} // namespace quillmoor
