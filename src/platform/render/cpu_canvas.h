// Draws frames without a graphics card: for screenshots, and for windows that have none. It redraws only the places
// where a frame differs from the one before, and shares a large redraw between the processor's cores.
#pragma once

#include "platform/render/image.h"

#include <cstddef>
#include <vector>

namespace quillmoor {

class cpu_canvas {
public:
    cpu_canvas(int width, int height) : target(width, height) {}

    /// Returns the areas that it changed.
    std::vector<rect> draw(draw_list next);
    const image& result() const { return target; }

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

    image target;
    draw_list shown;
    bool blank = true;
};

} // namespace quillmoor
