// Whether two things on the stage really touch, pixel for pixel.
#pragma once

#include "platform/display/display_object.h"

namespace quillmoor {

/// A moving picture counts as it rests. The tolerance is baked in: a pixel of alpha 5 or less (of 255) is not there.
bool overlaps(const display_object& first, const display_object& second);

} // namespace quillmoor
