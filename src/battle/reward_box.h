// The box that lists what has just been gained, each line behind its icon, and waits for a touch.
#pragma once

#include "ui/boxes.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

struct reward_line {
    std::string icon;
    std::string text;
    text_format format = textfo;
    /// Something rare: rays turn behind its icon.
    bool radiant = false;
};

class reward_box : public message_box {
public:
    /// However many they are, the lines stand together in the middle of the box.
    reward_box(display& stage, std::string_view box_picture, const std::vector<reward_line>& lines);
};

} // namespace quillmoor
