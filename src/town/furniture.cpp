#include "town/furniture.h"

namespace quillmoor {

counter::counter(const screen_kit& kit, std::string_view icon_picture, const text_format& format, double figure_width,
                 std::function<std::string()> source)
    : read(std::move(source)), icon(kit.stage, icon_picture), figure(kit.stage, format, {.width = figure_width}) {
    // The origin is halfway down the left edge, so that counters with icons of different heights line up.
    attach(icon, {0, -icon.height() / 2});
    attach(figure, {icon.width() + 5, -figure.extent().height / 2});
    kit.status.refreshed.add(this, &counter::rewrite);
}

} // namespace quillmoor
