#include "town/furniture.h"

namespace quillmoor {

namespace {

constexpr text_frame figure_frame{.width = 120};

} // namespace

interior::interior(display& stage, std::string_view backdrop) {
    make<picture>({0, 0}, stage, "black_sp");
    make<picture>({0, 0}, stage, backdrop);
}

counter::counter(const screen_kit& kit, std::string_view icon_picture, const text_format& format,
                 std::function<std::string()> source)
    : read(std::move(source)), icon(kit.stage, icon_picture), figure(kit.stage, format, figure_frame) {
    // The origin is halfway down the left edge, so that counters with icons of different heights line up.
    attach(icon, {0, -icon.height() / 2});
    attach(figure, {icon.width() + 5, -figure_frame.height / 2});
    kit.status.refreshed.add(this, &counter::rewrite);
}

} // namespace quillmoor
