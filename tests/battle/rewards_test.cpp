/*
 * What a win pays is tested in three parts: spoils, the capture with its stone, and experience.
 * The odds aren't read from a table but measured, by running take_spoils for every roll of 100 and
 * noting where each drop ends. The other tests keep one state through several calls or start
 * afresh for each row, depending on whether earlier wins should count.
 */
#include "battle/loot.h"
#include "battle/rewards.h"
#include "core/fixtures.h"

#include <gmock/gmock.h>

#include <map>

namespace quillmoor {
namespace {

using enum difficulty;

constexpr int monster_pic = 5;

/// The first point held by an army whose win is worth so much EXP.
int city_worth(int gaexp) {
    // Some point must carry exactly this gaexp, since the search ends only at a match.
    int point = 1;
    while (world_point_at(point).gaexp != gaexp) {
        ++point;
    }
    return point;
}

/// The last roll of 100 that gives an item, a card, and a piece of each grade.
std::vector<int> bounds_of(const enemy_state& enemy, int luck) {
    constexpr double other_draws = 0.95;
    dice roll;
    // The held draw answers everything after the two loaded ones. A piece made by take_spoils and
    // one made directly by make_equ thus come out equal when their grades agree, which is how the
    // grade is recognised below.
    roll.hold(other_draws);
    std::map<int, int> last_roll;
    for (int percent = 1; percent <= 100; ++percent) {
        inventory owned;
        const double draw = (percent - 0.5) / 100;
        // One value serves both rolls, the first for item or card and the second for the piece, so
        // a single sweep measures both.
        roll.load({draw, draw});
        const spoils taken = take_spoils(enemy, luck, owned, english_catalogue(), roll);
        EXPECT_LE(owned.item.size() + owned.skills.size(), 1U);
        if (taken.item || taken.card) {
            // Keys -1 and 0 sort the item and the card ahead of grades 1 to 4. A drop that no roll
            // gives has no entry, so the list gets shorter.
            last_roll[taken.item ? -1 : 0] = percent;
        }
        for (int grade = 1; grade <= 4; ++grade) {
            if (owned.equ == std::vector{make_equ(enemy.lv, grade, roll)}) {
                last_roll[grade] = percent;
            }
        }
    }
    std::vector<int> bounds;
    bounds.reserve(last_roll.size());
    for (const auto& [drop, percent] : last_roll) {
        bounds.push_back(percent);
    }
    return bounds;
}

TEST(spoils, difficulty_enemy_and_luck_set_the_odds) {
    struct odds {
        difficulty chosen;
        int careerpic;
        int luck;
        std::vector<int> bounds;
    };
    for (const odds& each : {
             // On normal the last item roll is 50, the last card roll 52 and the last piece roll
             // 80. Luck 6 moves these to 56, 58 and 86, and the monster adds a further grade up to
             // 96.
             odds{normal, army_pic, 0, {50, 52, 80}},
             odds{normal, monster_pic, 6, {56, 58, 86, 96}},
             odds{hard, army_pic, 0, {55, 59, 60, 75}},
             odds{hard, elite_pic, 0, {55, 59, 60, 75, 80}},
             odds{hell, army_pic, 0, {60, 66, 50, 70, 85}},
             odds{hell, monster_pic, 0, {60, 66, 50, 70, 85, 90}},
         }) {
        EXPECT_EQ(bounds_of({.chosen = each.chosen, .lv = 2, .careerpic = each.careerpic}, each.luck), each.bounds);
    }
}

TEST(spoils, the_two_rolls_come_first_and_then_the_item_is_made_before_the_piece) {
    inventory owned;
    owned.gain_item(english_catalogue().item(26));
    dice roll;
    // 0.5 and 0.8 lie on the bounds 50 and 80 and still count as drops. 0.99 then picks item 26,
    // which joins the owned stack, and 0.3 picks the tooth; in the other order these two draws
    // would swap roles.
    roll.load({0.5, 0.8, 0.99, 0.3});
    take_spoils({.lv = 2}, 0, owned, english_catalogue(), roll);
    ASSERT_EQ(owned.item.size(), 1U);
    EXPECT_EQ(owned.item[0].num.value(), 2);
    EXPECT_EQ(owned.equ.at(0).sortt, body_part::tooth);
}

TEST(capture, a_point_pays_one_stone_and_its_state_only_rises) {
    capture_states gastat;
    purse_state purse;
    const auto win = [&](difficulty chosen) {
        // The capture must run before the pair reads gastat, so that the state after the win is
        // compared.
        const bool first = capture_point({.battle_city_num = 7, .chosen = chosen}, gastat, purse);
        return std::pair{first, gastat[7]};
    };
    EXPECT_EQ(win(hard), std::pair(true, capture::hard));
    EXPECT_EQ(win(normal), std::pair(false, capture::hard));
    EXPECT_EQ(win(hell), std::pair(false, capture::hell));
    EXPECT_EQ(purse.dss_num.value(), 1);
}

TEST(experience, difficulty_multiplies_it_and_the_circle_monster_pays_tenfold) {
    dragon_state dragon;
    // Hard pays 3 × 1.5 = 4.5, rounded up to 5; the circle monster on hell pays 3 × 2 × 10 = 60.
    EXPECT_EQ(gain_experience({.battle_city_num = city_worth(3), .chosen = hard}, dragon).gaexp_temp, 5);
    const enemy_state circle{.battle_city_num = city_worth(3), .chosen = hell, .careerpic = circle_monster_pic};
    EXPECT_EQ(gain_experience(circle, dragon).gaexp_temp, 60);
}

TEST(experience, a_win_gives_one_level_at_most_and_its_step_grows_every_ten_levels) {
    struct rise {
        int lv;
        int exp;
        int step;
        int exp_left;
    };
    // The win adds 3 EXP, and a level costs 5 × (lv + 1). From lv 9 with 500, 503 - 50 leaves 453,
    // which would pay for more levels but gives only one. At lv 99 nothing is spent and the EXP
    // just piles up.
    for (const rise each : {rise{0, 1, 0, 4}, rise{0, 2, 1, 0}, rise{9, 500, 1, 453}, rise{10, 52, 2, 0},
                            rise{98, 492, 10, 0}, rise{99, 900, 0, 903}}) {
        dragon_state dragon;
        dragon.dragon_lv.set(each.lv);
        dragon.dragon_exp.set(each.exp);
        EXPECT_EQ(gain_experience({.battle_city_num = city_worth(3)}, dragon).lv_up_num.value_or(0), each.step);
        EXPECT_EQ(dragon.dragon_lv.value(), each.lv + (each.step > 0 ? 1 : 0));
        EXPECT_EQ(dragon.dragon_exp.value(), each.exp_left);
        EXPECT_EQ(dragon.org.maxmp.value(), 400 + 20 * each.step);
        EXPECT_EQ(dragon.org.spd.value(), 10 + each.step);
    }
}

} // namespace
} // namespace quillmoor
