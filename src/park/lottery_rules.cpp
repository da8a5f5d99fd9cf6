/*
 * Rolls the prizes of a lottery board and hands a won prize to the inventory. One percent roll
 * picks the kind of prize for a cell, and equipment takes a second roll for its grade.
 */
#include "park/lottery_rules.h"

#include "battle/loot.h"

namespace quillmoor {
namespace {

int roll_grade(const poke_tier& tier, dice& roll) {
    const int poke_equ_random = roll.percent();
    int grade = 2;
    // The bounds are cumulative. With {16, 24, 30}, a roll of 20 gives grade 3 and one of 31 gives
    // grade 1. Equal neighbours, as in {5, 8, 8}, leave the later grade out of reach.
    for (const int bound : tier.grade_to) {
        if (poke_equ_random <= bound) {
            return grade;
        }
        ++grade;
    }
    return 1;
}

poke_prize roll_cell(const poke_tier& tier, const catalogue& lists, dice& roll) {
    const int poke_random = roll.percent();
    if (poke_random <= tier.skill_to) {
        return make_skills(tier.poke_lv, lists, roll);
    }
    if (poke_random <= tier.equ_to) {
        return make_equ(tier.poke_lv, roll_grade(tier, roll), roll);
    }
    return make_board_item(tier.poke_lv, lists, roll);
}

} // namespace

poke_board roll_board(const poke_tier& tier, const catalogue& lists, dice& roll) {
    poke_board board;
    for (poke_prize& cell : board) {
        cell = roll_cell(tier, lists, roll);
    }
    return board;
}

void deliver(const poke_prize& prize, inventory& owned) {
    if (const auto* card = std::get_if<dragon_skills>(&prize)) {
        owned.gain_skill(*card);
    } else if (const auto* stack = std::get_if<dragon_item>(&prize)) {
        owned.gain_item(*stack, stack->num.value());
    } else {
        owned.equ.push_back(std::get<dragon_equ>(prize));
    }
}

} // namespace quillmoor
