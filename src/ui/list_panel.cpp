/*
 * Builds a scrolling list on one container, which carries the panel, the highlight and the rows,
 * so that a single drag moves them together. A build stores the source of the rows and resets the
 * column, which calls back for each row as it nears the stage. A press notes where the content
 * stands. A tap on a row's cover then counts as a choice only if the content has hardly moved
 * since.
 */
#include "ui/list_panel.h"

#include "platform/display/text_field.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillmoor {
namespace {

struct coat {
    /// How far beyond the panel's edge.
    double reach;
    rgb colour;
};

/// From the outside in: the gilt surround between its dark lines, the white frame, the fill.
constexpr std::array panel_coats{
    coat{.reach = 7, .colour = 0x0D0A1A}, coat{.reach = 6, .colour = 0xD9A04A}, coat{.reach = 4, .colour = 0x47122F},
    coat{.reach = 3, .colour = 0xFFFFFF}, coat{.reach = 0, .colour = 0x000000},
};

constexpr double count_width = 50;
/// How far a list may follow a steady finger's tremble and still take the touch for a tap.
constexpr double tremble = 8;

double height_of(std::size_t rows) {
    return list_panel::row_height * static_cast<double>(rows);
}

} // namespace

void draw_panel(shape& panel, double width, double height) {
    panel.clear();
    // Each coat is painted over the larger one before it, so only a rim of that one stays visible:
    // 3 pixels of white around the black fill, for example.
    for (const auto& [reach, colour] : panel_coats) {
        panel.fill({-reach, -reach, width + 2 * reach, height + 2 * reach}, colour);
    }
}

list_panel::list_panel(display& root, const list_style& look)
    : stage(root), style(look), rows(content, row_height, std::bind_front(&list_panel::fill_row, this)) {
    attach(content);
    content.attach(panel);
    content.attach(mark);
    content.attach(rows);
    // Not the covers alone: a finger that comes down between two rows drags too.
    content.pressed.add(this, &list_panel::start_drag);
}

// The source and the position must be set before the rows are reset, because the reset reads the
// position and asks for rows at once. An empty list keeps the height of one row, to hold its sign.
void list_panel::build(std::size_t row_count, row_source source) {
    count = row_count;
    row_at = std::move(source);
    content.position = {};
    draw_panel(panel, style.width, height_of(std::max<std::size_t>(count, 1)));
    unmark();
    rows.reset(count);
    if (count == 0) {
        content.attach(empty_sign, {style.width / 2, row_height / 2});
    } else {
        empty_sign.detach();
    }
}

void list_panel::fill_row(container& row, std::size_t index) {
    const list_row entry = row_at(index);

    constexpr point icon_place{3, 6};
    constexpr double margin = 6;
    constexpr double to_icon_middle = 7;
    const double name_x = icon_place.x + style.name_indent;
    double name_end = style.width - margin;
    if (!entry.icon.empty()) {
        row.make<picture>(icon_place, stage, entry.icon);
    }
    // The name is made without a width, since the room left for it is known only once the count
    // has been measured.
    auto& name = row.make<text_field>({name_x, icon_place.y}, stage, entry.format, text_frame{}, entry.name);
    if (!entry.count.empty()) {
        const text_frame frame{.width = count_width, .align = text_align::right, .nudge = {-margin, to_icon_middle}};
        const point count_place{style.width - count_width, icon_place.y};
        name_end -= row.make<text_field>(count_place, stage, textfo, frame, entry.count).text_width() + margin;
    }
    // In a list 350 wide with an indent of 45, a count 40 wide moves the name's end from 344 to
    // 298, which leaves 250 from x 48.
    name.set_frame({.width = name_end - name_x, .nudge = {0, to_icon_middle}});

    auto& cover = row.make<picture>({3, 3}, stage, style.cover);
    cover.tapped.add([this, index] {
        if (!slid()) {
            choose(index);
        }
    });
}

void list_panel::choose(std::size_t index) {
    unmark();
    mark.fill({4, height_of(index) + 4, style.width - 8, row_height - 7}, mark_colour);
    chosen.raise(index);
}

void list_panel::start_drag() {
    pressed_y = content.position.y;
    // The min keeps the unsigned subtraction from wrapping when the list is shorter than its view;
    // such a list gets no room to move. Ten rows with eight in view may rise by 110.
    stage.start_drag(content, {.height = -height_of(count - std::min(count, style.rows_in_view))});
}

bool list_panel::slid() const {
    return std::abs(content.position.y - pressed_y) > tremble;
}

} // namespace quillmoor
