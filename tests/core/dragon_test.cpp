/*
 * The dragon's derived numbers are checked at their rounding and capping edges. A guarded_pair is
 * worth its first number minus its second, and some checks compare the pair itself, not just its
 * value.
 */
#include "core/dragon.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(dragon, max_ap_follows_the_base_stats_alone) {
    dragon_state dragon{.equ = {.maxhp = 400, .str = 70}};
    EXPECT_EQ(maxap_num(dragon).value(), 120);
    dragon.org.maxhp.gain(130);
    EXPECT_EQ(maxap_num(dragon).value(), 120);
    dragon.org.maxmp.gain(10);
    EXPECT_EQ(maxap_num(dragon), (guarded_pair{10, -115})) << "two half points make a whole";
    raise_base_stats(dragon, forms[1].hp_mp, forms[1].stats);
    EXPECT_EQ(maxap_num(dragon).value(), 175);
}

TEST(dragon, the_maxima_are_rounded_up_after_the_skills_factor) {
    const dragon_state dragon{.equ = {.maxmp = 100, .str = 5}, .skills = {.hp_multi = 0.1, .mp_multi = 0.2}};
    // 400 × 1.1 comes out a hair above 440 in floating point, so rounding up gives 441, while (400
    // + 100) × 1.2 stays 600.
    EXPECT_EQ(effective_stats(dragon),
              (stats{.maxhp = 441, .maxmp = 600, .str = 15, .intt = 10, .vit = 10, .dex = 10, .spd = 10}));
}

TEST(dragon, only_what_exceeds_its_maximum_is_capped) {
    // HP is worth 500 and is cut to 400; MP is worth 399, so its pair must stay untouched.
    dragon_state dragon{.nowhp = {600, 100}, .nowmp = {500, 101}};
    cap_hp_mp(dragon);
    EXPECT_EQ(dragon.nowhp, (guarded_pair{400, 0}));
    EXPECT_EQ(dragon.nowmp, (guarded_pair{500, 101}));
}

TEST(dragon, no_level_follows_99) {
    EXPECT_EQ(next_level_exp({}), 5);
    // 100 - 2 is 98, the last value with a next level, at 5 × 99 = 495.
    EXPECT_EQ(next_level_exp({.dragon_lv = {100, 2}}), 495);
    EXPECT_EQ(next_level_exp({.dragon_lv = {100, 1}}), std::nullopt);
}

} // namespace
} // namespace quillmoor
