// The box of question marks that tells of someone coming who cannot be seen yet.
#pragma once

#include "ui/boxes.h"

namespace quillmoor {

class murmur_box : public message_box {
public:
    explicit murmur_box(display& stage);

    /// Attaches it with its first line only.
    void murmur(container& layer, point at);
    void murmur_louder() { attach(win_message_text2); }

private:
    text_field win_message_text2;
};

} // namespace quillmoor
