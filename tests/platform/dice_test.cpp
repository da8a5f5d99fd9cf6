/*
 * Loads exact draws to pin the edges of a die: 0.25 still gives 1 of 4, and 0 gives 1.
 */
#include "platform/dice.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

TEST(dice, a_roll_stays_on_the_die_at_both_ends_of_the_draw) {
    dice roll;
    roll.load({0, 0.25, 0.2501, 1 - 0x1p-53, 1 - 0x1p-53});
    EXPECT_EQ(roll.roll(4), 1);
    EXPECT_EQ(roll.roll(4), 1);
    EXPECT_EQ(roll.roll(4), 2);
    EXPECT_EQ(roll.roll(7), 7);
    EXPECT_EQ(roll.index(7), 6);
}

} // namespace
} // namespace quillmoor
