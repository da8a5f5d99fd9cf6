// Reads baked tiles into images, at the size at which they will be drawn.
#pragma once

#include "platform/display/picture_asset.h"
#include "platform/render/image.h"

#include <vector>

namespace quillmoor {

struct tile_order {
    const picture_asset* asset = nullptr;
    const picture_tile* tile = nullptr;
    image* target = nullptr;
};

/// A new screen needs many at once, so they are shared out among a few threads. Returns when all are done, and throws
/// `asset_error` for one that is damaged.
void decode_all(const std::vector<tile_order>& orders);

} // namespace quillmoor
