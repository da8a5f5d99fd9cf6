/*
 * Builds, applies and inverts the transforms that place things on the stage, each a 2 by 2 matrix
 * with a shift.
 */
#include "platform/geometry.h"

#include <cmath>
#include <numbers>

namespace quillmoor {

transform transform::of(point position, double degrees, point scale) {
    if (degrees == 0) {
        return {scale.x, 0, 0, scale.y, position};
    }
    const double sine = std::sin(degrees * std::numbers::pi / 180);
    const double cosine = std::cos(degrees * std::numbers::pi / 180);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position};
}

// The result is the upright box around the transformed corners. A 10 by 4 rect at the origin,
// turned by 90 degrees, has `across` (0, 10) and `down` (-4, 0), giving x -4, width 4 and height
// 10.
rect transform::apply(const rect& r) const {
    const point across{a * r.width, b * r.width};
    const point down{c * r.height, d * r.height};
    const point corner = apply(r.corner());
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

// Needs a determinant other than zero, so neither scale may be 0.
transform transform::inverse() const {
    const double scale = 1 / determinant();
    transform back{d * scale, -b * scale, -c * scale, a * scale, {}};
    // `back` still has no shift here, so `apply` uses the matrix alone.
    back.shift = back.apply(shift) * -1;
    return back;
}

} // namespace quillmoor
