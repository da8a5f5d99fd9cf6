// How the game rounds numbers and writes them.
#pragma once

#include <string>

namespace quillmoor {

/// To the nearest whole number, halves upward: 10.5 gives 11, and -10.5 gives -10.
double round_half_up(double number);

/// Plain decimal text whatever the locale: no exponent, and no fraction part for a whole number.
std::string decimal(double number);

} // namespace quillmoor
