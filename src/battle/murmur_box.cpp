#include "battle/murmur_box.h"

namespace quillmoor {

murmur_box::murmur_box(display& stage)
    : message_box(stage, "message_box_win_pic0"),
      win_message_text2(stage, textfo, {.width = width(), .align = text_align::centre}, "????") {
    // The two lines meet at the middle of the box, so the first stays where it is when the second comes.
    proclaim("??");
    text.position.y -= text.text_height() / 2;
    win_message_text2.position.y = height() / 2;
}

void murmur_box::murmur(container& layer, point at) {
    win_message_text2.detach();
    layer.attach(*this, at);
}

} // namespace quillmoor
