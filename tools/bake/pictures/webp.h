// Compresses a part of a rendering as WebP, trading size against faithfulness.
#pragma once

#include "bake/pictures/raster.h"

namespace quillmoor::bake {

struct webp_options {
    /// Leaves the alpha channel out.
    bool opaque = false;
    /// One tile of a great many: always lossy, so that neighbours match.
    bool tiled = false;
    /// A layer of a moving picture: always lossy, since motion hides the loss.
    bool moving = false;
};

std::string encode_webp(const raster& image, const box& region, webp_options options);

} // namespace quillmoor::bake
