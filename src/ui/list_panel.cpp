#include "ui/list_panel.h"

#include "platform/display/text_field.h"

#include <algorithm>

namespace quillmoor {

namespace {

constexpr double frame_thickness = 3;
constexpr double count_width = 50;

double height_of(std::size_t rows) {
    return list_panel::row_height * static_cast<double>(rows);
}

} // namespace

void draw_panel(shape& panel, double width, double height) {
    panel.clear();
    panel.fill({-frame_thickness, -frame_thickness, width + 2 * frame_thickness, height + 2 * frame_thickness},
               0xFFFFFF);
    panel.fill({0, 0, width, height}, 0x000000);
}

list_panel::list_panel(display& root, const list_style& look) : stage(root), style(look) {
    attach(content);
    content.attach(panel);
    content.dragged.add(this, &list_panel::make_rows_in_view);
}

void list_panel::build(std::size_t row_count, row_source source) {
    count = row_count;
    row_at = std::move(source);
    rows.clear();
    content.position = {};
    draw_panel(panel, style.width, height_of(std::max<std::size_t>(count, 1)));
    make_rows_in_view();
}

void list_panel::make_rows_in_view() {
    // Wherever on the stage the list stands, no row more than a stage's height from its top can be seen.
    const auto row_under = [&](double y) {
        return std::min(count, static_cast<std::size_t>(std::max(0.0, y - content.position.y) / row_height));
    };
    const std::size_t first = row_under(-stage_area.height);
    const std::size_t end = row_under(stage_area.height + row_height);
    std::erase_if(rows, [&](const auto& row) { return row.first < first || row.first >= end; });
    for (std::size_t index = first; index < end; ++index) {
        if (const auto [row, is_new] = rows.try_emplace(index); is_new) {
            fill_row(row->second, index);
            // Above the panel, and in the order of the rows.
            content.attach_at_depth(row->second, 1 + index - first);
        }
    }
}

void list_panel::fill_row(container& row, std::size_t index) {
    const list_row entry = row_at(index);
    row.position.y = height_of(index);

    constexpr point icon_place{3, 6};
    constexpr double text_y = 13;
    const double name_x = icon_place.x + style.name_indent;
    double name_end = style.width - 6;
    if (!entry.icon.empty()) {
        row.make<picture>(icon_place, stage, entry.icon);
    }
    auto& name = row.make<text_field>({name_x, text_y}, stage, entry.format, text_frame{}, entry.name);
    if (!entry.count.empty()) {
        const text_frame frame{.width = count_width, .align = text_align::right};
        name_end -=
            row.make<text_field>({name_end - count_width, text_y}, stage, textfo, frame, entry.count).text_width() + 6;
    }
    name.set_frame({.width = name_end - name_x});

    auto& cover = row.make<picture>({3, 3}, stage, style.cover);
    cover.pressed.add(this, &list_panel::start_drag);
    cover.tapped.add([this, index] { chosen.raise(index); });
}

void list_panel::start_drag() {
    stage.start_drag(content, {.height = -height_of(count - std::min(count, style.rows_in_view))});
}

} // namespace quillmoor
