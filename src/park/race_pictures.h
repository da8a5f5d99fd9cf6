// The pictures that the race's lobby, track and result have in common.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillmoor {

inline constexpr std::string_view golden_medal_picture = "medal_pic0";
inline constexpr std::string_view silver_medal_picture = "medal_pic1";

/// By the number that the entrant wears, 1..8.
inline std::string entrant_picture(int number) {
    constexpr std::array colours{"red", "org", "yel", "gre", "blu", "sky", "pur", "bla"};
    return std::string{"race_dragon_"} + colours.at(number - 1) + "_pic0";
}

} // namespace quillmoor
