/*
 * Measures the lottery's odds by running through all hundred percent rolls instead of sampling,
 * then checks how prizes enter an inventory. The dice are scripted: the first two draws settle the
 * kind and grade of the first cell, and a held value serves the rest. That makes the outcome
 * exact, so shifting a tier's limit by a single percent fails the test.
 */
#include "battle/loot.h"
#include "core/fixtures.h"
#include "park/lottery_rules.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

constexpr double usual_draw = 0.9;

/// The first cell of a board whose rolls for kind and grade are these.
poke_prize first_cell(const poke_tier& tier, int kind_roll, int grade_roll = 100) {
    dice roll;
    roll.load({(kind_roll - 0.5) / 100, (grade_roll - 0.5) / 100});
    roll.hold(usual_draw);
    return roll_board(tier, english_catalogue(), roll).front();
}

/// Of the hundred rolls, how many give a skill, equipment and an item; and how many give each grade.
struct odds {
    std::array<int, 3> kinds{};
    std::array<int, 4> grades{};
};

odds count_odds(const poke_tier& tier, int level) {
    dice usual;
    usual.hold(usual_draw);
    odds counted;
    for (int percent = 1; percent <= 100; ++percent) {
        ++counted.kinds.at(first_cell(tier, percent).index());
        // A kind roll of 40 gives equipment on all seven tiers: skills take at most the first 5
        // rolls, and equipment reaches at least to 40. The get therefore finds a dragon_equ.
        const auto piece = std::get<dragon_equ>(first_cell(tier, 40, percent));
        for (int grade = 1; grade <= 4; ++grade) {
            // The grade is recognised by building a piece of each grade with the same held draw
            // and comparing; any other draw could make pieces of equal grade differ.
            counted.grades.at(grade - 1) += piece == make_equ(level, grade, usual) ? 1 : 0;
        }
    }
    return counted;
}

TEST(lottery_rules, dearer_boards_hold_more_skills_and_finer_equipment) {
    constexpr std::array expected{
        odds{{0, 40, 60}, {100, 0, 0, 0}}, odds{{0, 50, 50}, {99, 1, 0, 0}}, odds{{1, 50, 49}, {97, 3, 0, 0}},
        odds{{1, 59, 40}, {92, 5, 3, 0}},  odds{{2, 58, 40}, {87, 8, 5, 0}}, odds{{3, 62, 35}, {79, 12, 6, 3}},
        odds{{5, 60, 35}, {70, 16, 8, 6}},
    };
    for (int level = 1; level <= 7; ++level) {
        const odds counted = count_odds(poke_tiers.at(level - 1), level);
        EXPECT_EQ(counted.kinds, expected.at(level - 1).kinds) << level;
        EXPECT_EQ(counted.grades, expected.at(level - 1).grades) << level;
    }
}

TEST(lottery_rules, items_and_skills_join_their_stacks_and_equipment_is_always_a_new_piece) {
    // A prize brings its whole count, so two deliveries of ten make 20, not 2.
    dragon_item ten_potions = english_catalogue().item(1);
    ten_potions.num.set(10);
    inventory owned;
    for (int times = 0; times < 2; ++times) {
        deliver(ten_potions, owned);
        deliver(english_catalogue().skill(3), owned);
        // Even two identical pieces stay separate entries.
        deliver(dragon_equ{}, owned);
    }
    ASSERT_EQ(owned.item.size(), 1U);
    EXPECT_EQ(owned.item.front().num.value(), 20);
    ASSERT_EQ(owned.skills.size(), 1U);
    EXPECT_EQ(owned.skills.front().num.value(), 2);
    EXPECT_EQ(owned.equ.size(), 2U);
}

} // namespace
} // namespace quillmoor
