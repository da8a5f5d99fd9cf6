// Rendered pixels, and the rendering of SVG into them.
#pragma once

#include "bake/pictures/box.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor::bake {

struct raster {
    /// In baked pixels from the picture's top left.
    box bounds;
    /// Premultiplied ARGB, as cairo has it.
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(bounds.area());

    std::uint32_t at(int x, int y) const { return pixels[bounds.index_of(x, y)]; }
    unsigned alpha(int x, int y) const { return at(x, y) >> 24U; }
    /// The least box that holds all that is drawn in a region; empty if nothing is.
    box drawn_in(const box& region) const;
};

/// Renders the part `kept` of an `<svg>` element. Filters see what lies near it as far as the edge of `canvas`. Both
/// boxes are in baked pixels.
raster render(const std::string& svg, double scale, const box& kept, const box& canvas);

std::string encode_png(raster image);

} // namespace quillmoor::bake
