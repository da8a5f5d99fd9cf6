// Draws frames without a graphics card: for screenshots, and for windows that have none. It redraws only the places
// where a frame differs from the one before.
#pragma once

#include "platform/render/image.h"

#include <vector>

namespace quillmoor {

class cpu_canvas {
public:
    cpu_canvas(int width, int height) : target(width, height) {}

    /// Returns the areas that it changed.
    std::vector<rect> draw(draw_list next);
    const image& result() const { return target; }

private:
    void redraw(const rect& area);

    image target;
    draw_list shown;
    bool blank = true;
};

} // namespace quillmoor
