// The inner loops of drawing by processor: filling, copying, blending, and sampling a turned or scaled image.
#pragma once

#include "platform/render/image.h"

namespace quillmoor {

/// Draws the part of the step that lies within `area`, which is in whole pixels and inside the target.
void blit(const pixel_rows& target, const draw_step& step, const rect& area);

/// `over`, at an opacity of 0..255, laid on `under`.
pixel blended(pixel over, unsigned opacity, pixel under);

} // namespace quillmoor
