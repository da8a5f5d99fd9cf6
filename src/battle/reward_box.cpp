/*
 * Stacks the lines from the top corner of an inner block while measuring the widest, then centres
 * the whole block in the box.
 */
#include "battle/reward_box.h"

#include <algorithm>

namespace quillmoor {
namespace {

constexpr double line_height = 48;
constexpr double text_indent = 58;
constexpr point icon_centre{24, line_height / 2};
constexpr text_frame line_frame{.width = 470};

} // namespace

reward_box::reward_box(display& stage, const std::vector<reward_line>& lines)
    : message_box(stage, "message_box_win_pic1") {
    auto& block = make<container>({});
    // Made before any icon, so the rays of every line lie behind the icons and words.
    auto& rays = block.make<container>({});
    point corner;
    double widest = 0;
    for (const reward_line& line : lines) {
        if (line.radiant) {
            rays.make<picture>(corner + icon_centre, stage, "reward_rays_pic0").scale = 0.22;
        }
        auto& icon = block.make<picture>({}, stage, line.icon);
        // Puts the middle of the picture on the icon centre, whatever its size.
        icon.position = corner + icon_centre - icon.box().centre();
        const auto& words =
            block.make<text_field>(corner + point{text_indent, 9}, stage, line.format, line_frame, line.text);
        widest = std::max(widest, text_indent + words.text_width());
        corner.y += line_height;
    }
    // Half of the space left over on each axis; three lines take up 144 of the height.
    block.position = point{width() - widest, height() - corner.y} * 0.5;
}

} // namespace quillmoor
