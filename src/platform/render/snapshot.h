// A scene, or one picture, drawn into an image of its own.
#pragma once

#include "platform/display/scene.h"
#include "platform/render/image.h"

namespace quillmoor {

/// The stage, over black.
image snapshot(const scene& items, double scale, font_source& fonts);
/// The picture within its own size, as it begins, over nothing.
image snapshot(const picture_asset& asset, double scale, font_source& fonts);

} // namespace quillmoor
