// Between the renderer's pixels and rectangles and SDL's.
#pragma once

#include "platform/render/image.h"
#include "platform/sdl/handles.h"

namespace quillmoor {

inline SDL_Rect to_sdl(const rect& area) {
    return {static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
            static_cast<int>(area.height)};
}

/// A surface over the pixels themselves.
inline surface_handle surface_over(const pixel_rows& source, Uint32 format) {
    return surface_handle{SDL_CreateRGBSurfaceWithFormatFrom(source.first, source.width, source.height, 32,
                                                             static_cast<int>(source.stride * sizeof(pixel)), format)};
}

/// A surface to read from, over the image's own pixels.
inline surface_handle surface_over(const image& source, Uint32 format) {
    return surface_over(pixel_rows{const_cast<pixel*>(source.pixels.data()), source.width, source.height, source.width},
                        format);
}

} // namespace quillmoor
