/*
 * Gives an empty dragon one potion at a time and checks the HP and MP it ends with, including the
 * rounding and the upper limits.
 */
#include "core/fixtures.h"
#include "core/potions.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(potions, restore_their_amounts_with_the_skill_bonus_rounded_up_and_no_further_than_the_maxima) {
    struct dose {
        int no;
        double potion_up;
        double hp;
        double mp;
    };
    // 200 x 1.1 is a hair over 220 in floating point.
    for (const dose& each : {dose{1, 0, 200, 0}, dose{1, 0.05, 210, 0}, dose{1, 0.1, 221, 0}, dose{2, 0.25, 0, 125},
                             dose{3, 0, 200, 100}, dose{163, 0, 441, 400}, dose{4, 0, 0, 0}}) {
        // The multiplier makes the HP limit 400 x 1.101 = 440.4, rounded up to 441, where item 163
        // stops.
        dragon_state dragon{.nowhp = {}, .nowmp = {}, .skills = {.potion_up = each.potion_up, .hp_multi = 0.101}};
        drink_potion(dragon, english_catalogue().item(each.no));
        EXPECT_EQ(dragon.nowhp.value(), each.hp) << each.no;
        EXPECT_EQ(dragon.nowmp.value(), each.mp) << each.no;
    }
}

} // namespace
} // namespace quillmoor
