/*
 * Keeps a moving window of rows for a long column. Each drag or reset works out which indexes are
 * near the stage, drops the rows outside them and has the new ones filled.
 */
#include "ui/visible_rows.h"

#include <algorithm>
#include <utility>

namespace quillmoor {

visible_rows::visible_rows(container& carrier, double height_of_row, row_maker maker)
    : sheet(carrier), row_height(height_of_row), fill_row(std::move(maker)) {
    carrier.dragged.add(this, &visible_rows::make_rows_in_view);
}

void visible_rows::reset(std::size_t row_count) {
    count = row_count;
    rows.clear();
    make_rows_in_view();
}

void visible_rows::make_rows_in_view() {
    // Wherever on the stage the sheet's parent stands, no row more than a stage's height from it can be seen.
    const double top = sheet.position.y + position.y;
    const auto row_under = [&](double y) {
        return std::min(count, static_cast<std::size_t>(std::max(0.0, y - top) / row_height));
    };
    const std::size_t first = row_under(-stage_area.height);
    // One row further, since the division rounds down and end is exclusive. With a stage 550 high,
    // rows of 55 and top at -2200, rows 30 to 50 exist.
    const std::size_t end = row_under(stage_area.height + row_height);
    std::erase_if(rows, [&](const auto& row) { return row.first < first || row.first >= end; });
    for (std::size_t index = first; index < end; ++index) {
        if (const auto [entry, is_new] = rows.try_emplace(index); is_new) {
            container& row = entry->second;
            row.position.y = row_height * static_cast<double>(index);
            fill_row(row, index);
            // Going upwards from first, every earlier row is already attached, so the depth keeps
            // drawing order equal to row order.
            attach_at_depth(row, index - first);
        }
    }
}

} // namespace quillmoor
