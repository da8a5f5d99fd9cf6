// The pokepoke lottery: its seven prices, and the board of prizes that each one buys.
#pragma once

#include "core/catalogue.h"
#include "core/inventory.h"
#include "platform/dice.h"

#include <array>
#include <cstddef>
#include <variant>

namespace quillmoor {

struct poke_tier {
    /// In DC.
    int price = 0;
    /// The level of the loot.
    int poke_lv = 0;
    /// A cell's percent roll gives a skill up to the one, equipment up to the other, and an item beyond.
    int skill_to = 0;
    int equ_to = 0;
    /// A second roll gives equipment of grade 2, 3 or 4 up to these, and of grade 1 beyond.
    std::array<int, 3> grade_to{};
};

inline constexpr std::array poke_tiers{
    poke_tier{.price = 20, .poke_lv = 1, .skill_to = 0, .equ_to = 40, .grade_to = {0, 0, 0}},
    poke_tier{.price = 50, .poke_lv = 2, .skill_to = 0, .equ_to = 50, .grade_to = {1, 1, 1}},
    poke_tier{.price = 200, .poke_lv = 3, .skill_to = 1, .equ_to = 51, .grade_to = {3, 3, 3}},
    poke_tier{.price = 500, .poke_lv = 4, .skill_to = 1, .equ_to = 60, .grade_to = {5, 8, 8}},
    poke_tier{.price = 1000, .poke_lv = 5, .skill_to = 2, .equ_to = 60, .grade_to = {8, 13, 13}},
    poke_tier{.price = 2000, .poke_lv = 6, .skill_to = 3, .equ_to = 65, .grade_to = {12, 18, 21}},
    poke_tier{.price = 5000, .poke_lv = 7, .skill_to = 5, .equ_to = 65, .grade_to = {16, 24, 30}},
};

using poke_prize = std::variant<dragon_skills, dragon_equ, dragon_item>;

inline constexpr std::size_t poke_cells = 35;
/// Row by row from the top left.
using poke_board = std::array<poke_prize, poke_cells>;

poke_board roll_board(const poke_tier& tier, const catalogue& lists, dice& roll);

void deliver(const poke_prize& prize, inventory& owned);

} // namespace quillmoor
