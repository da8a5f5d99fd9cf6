// Draws frames without a graphics card: for screenshots, and for windows that have none. It redraws only the places
// where a frame differs from the one before, and shares a large redraw between the processor's cores.
#pragma once

#include "platform/render/image.h"

#include <cstddef>
#include <vector>

namespace quillmoor {

class cpu_canvas {
public:
    /// On pixels of its own.
    cpu_canvas(int width, int height);
    /// On someone else's, such as a window's, which must keep what was drawn on them from one frame to the next.
    explicit cpu_canvas(const pixel_rows& borrowed) : target(borrowed) {}
    cpu_canvas(cpu_canvas&&) = default;
    cpu_canvas& operator=(cpu_canvas&&) = default;
    cpu_canvas(const cpu_canvas&) = delete;
    cpu_canvas& operator=(const cpu_canvas&) = delete;
    ~cpu_canvas() = default;

    /// Returns the areas that it changed.
    std::vector<rect> draw(draw_list next);
    const pixel_rows& result() const { return target; }

private:
    /// Rows of an area, and the first step that shows in them: below it, opaque steps hide everything, even the black
    /// that is under all.
    struct covered_band {
        rect rows;
        std::size_t first_shown = 0;
        bool hidden_below = false;
    };

    std::vector<covered_band> bands_of(const rect& area) const;
    /// Cuts bands into slices of rows, which can be drawn side by side since no two share a pixel.
    static std::vector<covered_band> sliced(const std::vector<covered_band>& bands);
    void redraw(const covered_band& band);

    /// Empty on borrowed pixels. Moving the canvas leaves these where they are.
    std::vector<pixel> own;
    pixel_rows target;
    draw_list shown;
    bool blank = true;
};

} // namespace quillmoor
