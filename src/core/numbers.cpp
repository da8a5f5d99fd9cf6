#include "core/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quillmoor {

double round_half_up(double number) {
    // Adding a half first would itself round, and carry 0.49999999999999994 up to 1.
    const double below = std::floor(number);
    return number - below < 0.5 ? below : below + 1;
}

std::string decimal(double number) {
    if (number == 0) {
        return "0"; // never "-0"
    }
    std::array<char, 330> digits{}; // room for any double written out in full
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    return {digits.data(), written.ptr};
}

} // namespace quillmoor
