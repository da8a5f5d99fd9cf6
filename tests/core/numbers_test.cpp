/*
 * Pins down the edge cases of rounding to a whole number and of writing a number as text.
 */
#include "core/numbers.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(numbers, halves_round_upward) {
    EXPECT_EQ(round_half_up(10.5), 11);
    EXPECT_EQ(round_half_up(-10.5), -10);
    // The largest double below one half: adding 0.5 and taking the floor would give 1.
    EXPECT_EQ(round_half_up(0.49999999999999994), 0);
}

TEST(numbers, text_has_no_exponent_no_needless_fraction_and_no_negative_zero) {
    EXPECT_EQ(decimal(1e9), "1000000000");
    EXPECT_EQ(decimal(-80), "-80");
    EXPECT_EQ(decimal(2.5), "2.5");
    EXPECT_EQ(decimal(-0.0), "0");
}

} // namespace
} // namespace quillmoor
