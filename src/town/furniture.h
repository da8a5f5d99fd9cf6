// What the town's screens are all furnished with: the room itself, and a count of what the player can spend there.
#pragma once

#include "ui/screen_kit.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Where the shop puts a message that waits for a touch.
inline constexpr point notice_place{125, 130};

/// Fills the stage, and so takes every touch meant for the map beneath.
class interior : public container {
public:
    interior(display& stage, std::string_view backdrop);
};

/// An icon with a figure beside it, which follows every status refresh.
class counter : public container {
public:
    counter(const screen_kit& kit, std::string_view icon_picture, const text_format& format,
            std::function<std::string()> source);

private:
    void rewrite() { figure.set_text(read()); }

    std::function<std::string()> read;
    picture icon;
    text_field figure;
};

} // namespace quillmoor
