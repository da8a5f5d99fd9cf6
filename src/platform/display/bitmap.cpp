/*
 * Records a source's scene items and replays them wherever the bitmap is placed.
 */
#include "platform/display/bitmap.h"

namespace quillmoor {

void bitmap::draw(const display_object& source) {
    content.clear();
    source.add_to(content, {.clip = area});
}

void bitmap::describe(scene& items, const placement& place) const {
    if (!place.shows(area)) {
        return;
    }
    // Each item is a copy, so the recording can be replayed again.
    for (scene_item item : content) {
        item.place = place.clipped_to(item.place.clip).within(item.place.to_stage);
        items.push_back(std::move(item));
    }
}

} // namespace quillmoor
