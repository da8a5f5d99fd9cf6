/*
 * Sets its text only when a layout is first needed, and keeps the result until the request really
 * changes. Scene items share that layout, so one already handed out outlives a change.
 */
#include "platform/display/text_field.h"

namespace quillmoor {

rect text_field::extent() const {
    const text_frame& frame = current.frame;
    // In a frame 200 wide, right-aligned text 60 wide gives a box from 140 to 200.
    const double width = frame.align == text_align::right ? text_width() : frame.width;
    return {frame.width - width, 0, width, frame.height};
}

void text_field::change(text_request next) {
    if (next != current) {
        current = std::move(next);
        set_already.reset();
    }
}

const std::shared_ptr<const text_layout>& text_field::layout() const {
    if (!set_already) {
        set_already = std::make_shared<text_layout>(type.set(current));
    }
    return set_already;
}

void text_field::describe(scene& items, const placement& place) const {
    if (!current.text.empty() && place.shows({0, 0, current.frame.width, current.frame.height})) {
        items.push_back({.content = layout(), .box = extent(), .place = place});
    }
}

} // namespace quillmoor
