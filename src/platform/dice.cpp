#include "platform/dice.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

double dice::uniform() {
    if (!loaded.empty()) {
        const double draw = loaded.front();
        loaded.pop_front();
        return draw;
    }
    if (held) {
        return *held;
    }
    // The top 53 bits fill a double exactly; the standard distributions differ between libraries and can give 1.
    return static_cast<double>(engine() >> 11U) * 0x1p-53;
}

int dice::roll(int sides) {
    return std::max(1, static_cast<int>(std::ceil(uniform() * sides)));
}

int dice::index(int count) {
    return static_cast<int>(uniform() * count);
}

} // namespace quillmoor
