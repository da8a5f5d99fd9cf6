// The box that lists what a win has brought, each line behind its icon.
#pragma once

#include "ui/boxes.h"

#include <string>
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
    reward_box(display& stage, const std::vector<reward_line>& lines);
};

} // namespace quillmoor
