#include "platform/render/image.h"

#include <cmath>

namespace quillmoor {

bool draw_step::is_aligned() const {
    const point shift = to_target.shift;
    return to_target.only_moves() && shift == point{std::floor(shift.x), std::floor(shift.y)};
}

} // namespace quillmoor
