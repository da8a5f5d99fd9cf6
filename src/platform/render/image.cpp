/*
 * Finds the part of an image that is not clear, as a span for each row and a box around them all,
 * and tells whether a step's image falls on whole pixels. Until `find_drawn_part` has run, whole
 * rows count as drawn; pixels written after it are not noticed.
 */
#include "platform/render/image.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillmoor {

span image::columns_drawn(int y) const {
    if (y < 0 || y >= height) {
        return {};
    }
    return drawn_columns.empty() ? span{0, width} : drawn_columns[static_cast<std::size_t>(y)];
}

void image::find_drawn_part() {
    std::vector<span> columns(static_cast<std::size_t>(height));
    // Both spans start inside out, so the first drawn row sets them, and an image that is all
    // clear leaves them empty.
    span across{width, 0};
    span down{height, 0};
    const auto is_drawn = [](pixel each) { return each != 0; };
    for (int y = 0; y < height; ++y) {
        const pixel* begin = row(y);
        const pixel* end = begin + width;
        const pixel* first = std::find_if(begin, end, is_drawn);
        if (first == end) {
            continue;
        }
        // `base` gives the place just after the last drawn pixel: a row of 0 0 5 0 7 0 yields
        // 2..5, clear pixel in between included.
        const pixel* last = std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), is_drawn).base();
        const span drawn{static_cast<int>(first - begin), static_cast<int>(last - begin)};
        columns[static_cast<std::size_t>(y)] = drawn;
        across = {std::min(across.from, drawn.from), std::max(across.to, drawn.to)};
        down = {std::min(down.from, y), y + 1};
    }
    drawn_columns = std::move(columns);
    drawn_box = across.empty()
                    ? rect{}
                    : rect{static_cast<double>(across.from), static_cast<double>(down.from),
                           static_cast<double>(across.to - across.from), static_cast<double>(down.to - down.from)};
}

bool draw_step::is_aligned() const {
    const point shift = to_target.shift;
    return to_target.only_moves() && shift == point{std::floor(shift.x), std::floor(shift.y)};
}

} // namespace quillmoor
