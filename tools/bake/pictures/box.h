// A rectangle of whole pixels, whether of the stage or of a rendering.
#pragma once

#include <cstddef>
#include <vector>

namespace quillmoor::bake {

/// The right and bottom edges are just outside it.
struct box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    std::size_t area() const { return empty() ? 0 : static_cast<std::size_t>(width()) * height(); }
    bool empty() const { return right <= left || bottom <= top; }
    /// Where a pixel comes when the box is stored row by row.
    std::size_t index_of(int x, int y) const { return static_cast<std::size_t>(y - top) * width() + (x - left); }

    box grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    box within(const box& other) const;
    box joined(const box& other) const;
    /// The least box of whole pixels that holds this one at another scale.
    box scaled(double scale) const;
    /// Its pieces on a grid of squares that has a corner at (0, 0), row by row.
    std::vector<box> cut(int side) const;
};

} // namespace quillmoor::bake
