// What the town's screens have in common: their text fields, and a count of what the player can spend there.
#pragma once

#include "ui/screen_kit.h"

#include <functional>
#include <string>
#include <string_view>

namespace quillmoor {

/// Where the shop puts a message that waits for a touch.
inline constexpr point notice_place{125, 130};

/// For the hints and the outcomes of the temple and the forge.
inline constexpr text_frame remark_frame{.width = 300, .height = 120, .word_wrap = true};

/// An icon with a figure beside it, which follows every status refresh.
class counter : public container {
public:
    counter(const screen_kit& kit, std::string_view icon_picture, const text_format& format, double figure_width,
            std::function<std::string()> source);

private:
    void rewrite() { figure.set_text(read()); }

    std::function<std::string()> read;
    picture icon;
    text_field figure;
};

} // namespace quillmoor
