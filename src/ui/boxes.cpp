#include "ui/boxes.h"

namespace quillmoor {

message_box::message_box(display& stage, std::string_view box_picture)
    : text(stage, textfo, {}), box(stage, box_picture), check_triangle_mc(stage, "check_triangle_pic0") {
    attach(box);
    text.set_frame({.width = width() - 2 * text_place.x, .height = height() - text_place.y, .word_wrap = true});
    attach(text, text_place);
}

void message_box::proclaim(std::string words) {
    const double margin = width() / 18;
    text.set_frame({.width = width() - 2 * margin, .height = height(), .word_wrap = true, .align = text_align::centre});
    say(std::move(words));
    text.position = {margin, (height() - text.text_height()) / 2};
    // The frame hangs below the box now, where it must not catch touches.
    text.touchable = false;
}

void message_box::show_continue_mark(bool shown) {
    if (shown) {
        attach(check_triangle_mc, {width() - 30, height() - 30});
    } else {
        check_triangle_mc.detach();
    }
}

return_block::return_block(display& stage) : arrow(stage, "return_arrow_pic") {
    position = place;
    make<picture>({0, 0}, stage, "menu_block_pic");
    attach(arrow, {0, 18});
}

} // namespace quillmoor
