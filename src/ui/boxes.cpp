/*
 * Assembles the shared boxes from pictures and text, in layers where what is attached first lies
 * beneath.
 */
#include "ui/boxes.h"

namespace quillmoor {

// text is built before box, so it starts with an empty frame and gets its real one once the
// picture can be measured.
message_box::message_box(display& stage, std::string_view box_picture)
    : text(stage, textfo, {}), box(stage, box_picture), check_triangle_mc(stage, "check_triangle_pic0") {
    attach(box);
    text.set_frame({.width = width() - 2 * text_place.x,
                    .height = height() - text_place.y,
                    .word_wrap = true,
                    .nudge = off_the_frame});
    attach(text, text_place);
}

void message_box::proclaim(std::string words) {
    // A box 180 wide leaves 10 on either side, and a field of 160.
    const double margin = width() / 18;
    proclaim(std::move(words), {.width = width() - 2 * margin, .height = height(), .word_wrap = true});
}

void message_box::proclaim(std::string words, text_frame field) {
    field.align = text_align::middle;
    field.nudge = {};
    text.set_frame(field);
    // Negative for a field larger than the box: 300 on 200 starts at -50.
    text.position = point{width() - field.width, height() - field.height} * 0.5;
    // A field that reaches beyond the box must not catch touches there.
    text.touchable = false;
    say(std::move(words));
}

void message_box::show_continue_mark(bool shown) {
    if (shown) {
        attach(check_triangle_mc, {width() - 30, height() - 30});
    } else {
        check_triangle_mc.detach();
    }
}

backdrop::backdrop(display& stage, std::string_view scenery) {
    make<picture>({0, 0}, stage, "black_sp");
    make<picture>({0, 0}, stage, scenery);
}

return_block::return_block(display& stage) : arrow(stage, "return_arrow_pic") {
    position = place;
    make<picture>({0, 0}, stage, "menu_block_pic");
    attach(arrow, {0, 18});
}

} // namespace quillmoor
