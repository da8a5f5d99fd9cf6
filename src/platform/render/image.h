// Pixels, and the steps in which a frame is drawn from them.
#pragma once

#include "platform/geometry.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quillmoor {

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using pixel = std::uint32_t;
constexpr pixel solid_black = 0xFF000000;

/// Columns from..to of a row of pixels.
struct span {
    int from = 0;
    int to = 0;

    bool empty() const { return to <= from; }
    friend bool operator==(const span&, const span&) = default;
};

/// Rows of pixels to draw on: an image's, or those of a window, which may lie further apart than the rows are long.
struct pixel_rows {
    pixel* first = nullptr;
    int width = 0;
    int height = 0;
    /// In pixels, from the start of one row to the start of the next.
    std::ptrdiff_t stride = 0;

    rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    pixel* row(int y) const { return first + y * stride; }
    friend bool operator==(const pixel_rows&, const pixel_rows&) = default;
};

struct image {
    image(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {}

    int width;
    int height;
    std::vector<pixel> pixels;
    bool opaque = false;
    /// Where its top left lies, in pixels from the origin of the thing it shows.
    point offset;

    rect area() const { return {0, 0, static_cast<double>(width), static_cast<double>(height)}; }
    /// Around all pixels that are not clear, once `find_drawn_part` has looked; the whole image until then.
    rect drawn_area() const { return drawn_columns.empty() ? area() : drawn_box; }
    /// Empty for a row outside the image.
    span columns_drawn(int y) const;
    /// Spares drawing from reading what is clear.
    void find_drawn_part();
    pixel* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const pixel* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    pixel_rows rows() { return {pixels.data(), width, height, width}; }

private:
    std::vector<span> drawn_columns;
    rect drawn_box;
};

struct draw_step {
    /// Without one, the step fills its bounds with `colour`.
    std::shared_ptr<const image> source;
    pixel colour = 0;
    transform to_target;
    /// 0..255.
    unsigned opacity = 255;
    /// Whole pixels of the target; nothing is drawn outside them.
    rect bounds;

    /// Whether each pixel of the source lands squarely on one of the target.
    bool is_aligned() const;
    bool is_opaque() const { return !source || (source->opaque && opacity == 255 && is_aligned()); }

    friend bool operator==(const draw_step&, const draw_step&) = default;
};

/// Bottom to top, over black.
using draw_list = std::vector<draw_step>;

} // namespace quillmoor
