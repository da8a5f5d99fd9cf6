// The game's styles of text.
#pragma once

#include "platform/text/typesetter.h"

namespace quillmoor {

/// Labels, messages, list rows and status numbers, and the same in colours.
inline constexpr text_format textfo{.size = 30, .colour = 0xFFFFFF};
inline constexpr text_format textfo_bl{.size = 30, .colour = 0x0066FF};
inline constexpr text_format textfo_ye{.size = 30, .colour = 0xCCCC00};
inline constexpr text_format textfo_ora{.size = 30, .colour = 0xCC6600};
inline constexpr text_format textfo_pur{.size = 30, .colour = 0xCC6600};
inline constexpr text_format textfo_red{.size = 30, .colour = 0xFF0000};
inline constexpr text_format textfo_green{.size = 30, .colour = 0x009933};

/// The pre-battle dialog.
inline constexpr text_format textfo24{.size = 28, .colour = 0xFFFFFF};
/// Counters on the map and on the bars, and in the shop.
inline constexpr text_format textfo2{.size = 32, .colour = 0x000000};
inline constexpr text_format textfo3{.size = 32, .colour = 0xFFFFFF};
inline constexpr text_format textfo_voice{.size = 40, .colour = 0xFFFFFF, .face = typeface::bold};

/// Heavily outlined, since it shows for only a moment, over the busiest part of a battle.
constexpr text_format damage_format(rgb colour) {
    return {.size = 40, .colour = colour, .face = typeface::numerals, .outline_ems = 0.1};
}

/// Damage: from a blow, then from poison, burn, bleeding and ice.
inline constexpr text_format textfo_battle = damage_format(0xFFFFFF);
inline constexpr text_format textfo_battle_green = damage_format(0x009900);
inline constexpr text_format textfo_battle_org = damage_format(0xCC3333);
inline constexpr text_format textfo_battle_red = damage_format(0xFF0000);
inline constexpr text_format textfo_battle_blu = damage_format(0x0099FF);

/// The race's countdown and its shadow, which lies over it.
inline constexpr text_format textfo_race{.size = 108, .colour = 0x990000, .face = typeface::numerals};
inline constexpr text_format textfo_race2{.size = 108, .colour = 0x000000, .face = typeface::numerals, .hollow = true};

} // namespace quillmoor
