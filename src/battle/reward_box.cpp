#include "battle/reward_box.h"

#include <algorithm>

namespace quillmoor {
namespace {

constexpr double line_height = 48;
constexpr double text_indent = 58;
constexpr point icon_centre{24, line_height / 2};
constexpr text_frame line_frame{.width = 440};

} // namespace

reward_box::reward_box(display& stage, std::string_view box_picture, const std::vector<reward_line>& lines)
    : message_box(stage, box_picture) {
    auto& block = make<container>({});
    auto& rays = block.make<container>({});
    point corner;
    double widest = 0;
    for (const reward_line& line : lines) {
        if (line.radiant) {
            rays.make<picture>(corner + icon_centre, stage, "reward_rays_pic0").scale = 0.22;
        }
        auto& icon = block.make<picture>({}, stage, line.icon);
        icon.position = corner + icon_centre - icon.box().centre();
        const auto& words =
            block.make<text_field>(corner + point{text_indent, 9}, stage, line.format, line_frame, line.text);
        widest = std::max(widest, text_indent + words.text_width());
        corner.y += line_height;
    }
    // A long line keeps to the left of the continue mark.
    block.position = {std::min((width() - widest) / 2, width() - 42 - widest), (height() - corner.y) / 2};
    show_continue_mark();
}

} // namespace quillmoor
