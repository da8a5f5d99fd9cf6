/*
 * Checks the rules of the race as plain calculations, with no stage or screen. Separate tests take
 * a bet through its bounds, its refusal, the run and the prize. The dice are loaded, held or
 * seeded so that every result is exact: loaded draws are used up first, and a held value answers
 * those that follow.
 */
#include "park/race_rules.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>

namespace quillmoor {
namespace {

TEST(race_rules, the_city_level_is_the_highest_with_a_captured_point) {
    capture_states gastat;
    EXPECT_EQ(highest_city_lv(gastat), 1);

    int highest = 1;
    // Points count from 1 up to and including ponum. The running maximum makes sure that a lower
    // point captured after a higher one does not pull the level down.
    for (int point = 1; point <= ponum; ++point) {
        gastat[point] = capture::normal;
        highest = std::max(highest, world_point_at(point).galv);
        ASSERT_EQ(highest_city_lv(gastat), highest) << point;
    }
}

TEST(race_rules, the_stake_stays_between_the_minimum_and_9999_but_never_above_the_ap_owned) {
    EXPECT_EQ(bounded_stake(54, 1, 120), 54);
    EXPECT_EQ(bounded_stake(10004, 1, 20000), 9999);
    // The floor depends on the second argument: at 5 it is 15, so -46 is raised to 15.
    EXPECT_EQ(bounded_stake(-46, 5, 120), 15);
    EXPECT_EQ(bounded_stake(504, 1, 120), 120);
    EXPECT_EQ(bounded_stake(5, 1, 3), 3);
}

TEST(race_rules, a_bet_is_refused_for_its_stake_first_then_for_the_golden_medal_then_the_silver) {
    EXPECT_EQ(check_bet({.dragon_race_AP = 4}, 3), race_refusal::too_little_ap);
    // Owning the 3 AP does not help, because a stake of 3 is itself below the minimum. The medals
    // are both set, so nothing but the stake can cause the refusal.
    EXPECT_EQ(check_bet({.dragon_race_AP = 3, .medals = {1, 2}}, 3), race_refusal::too_little_ap);
    EXPECT_EQ(check_bet({.dragon_race_AP = 4}, 4), race_refusal::no_golden_medal);
    EXPECT_EQ(check_bet({.dragon_race_AP = 4, .medals = {1, 0}}, 4), race_refusal::no_silver_medal);
    EXPECT_EQ(check_bet({.dragon_race_AP = 4, .medals = {1, 2}}, 4), std::nullopt);
}

TEST(race_rules, a_dead_heat_goes_by_the_order_drawn_and_the_rest_stop_short) {
    dice roll;
    // The lots of entrants 4, 3, 2 and 1.
    roll.load({0.9, 0.1, 0.8, 0.2});
    // Equal draws keep the entrants level, so they reach the line on the same step, the 690th. The
    // lowest lots then decide: 0.1 gives entrant 3 the gold and 0.2 gives entrant 1 the silver.
    roll.hold(0.5);
    race_run run{4, roll};
    for (int tick = 1; tick < 690; ++tick) {
        run.step(roll);
    }
    EXPECT_EQ(run.finishers().golden, 0);

    run.step(roll);
    EXPECT_EQ(run.finishers().golden, 3);
    EXPECT_EQ(run.finishers().silver, 1);
    EXPECT_EQ(run.runners().back().x, 699);
}

TEST(race_rules, the_winner_stands_still_while_the_others_run_on) {
    dice roll{7};
    race_run run{8, roll};
    while (run.finishers().golden == 0) {
        run.step(roll);
    }
    // Guards the loop below: had the first two come home on the same step, nobody would run on and
    // the check of the winner's place would prove nothing.
    ASSERT_FALSE(run.over());
    const auto winner = std::ranges::find(run.runners(), run.finishers().golden, &race_run::runner::number);
    const double crossed_at = winner->x;

    while (!run.over()) {
        run.step(roll);
    }
    EXPECT_EQ(winner->x, crossed_at);
    EXPECT_NE(run.finishers().silver, run.finishers().golden);
}

TEST(race_rules, the_rolls_grow_with_the_stake_and_with_each_medal_that_is_right) {
    struct outcome {
        podium finishers;
        int count;
        int sure;
    };
    const race_bet bet{.dragon_race_AP = 10, .medals = {1, 2}};
    // The bet is 1 for gold and 2 for silver. Swapping them earns no more than one sure roll, gold
    // alone beats silver alone, and both right give six rolls, five of them sure.
    for (const outcome& each : {outcome{{2, 1}, 1, 1}, {{1, 3}, 5, 3}, {{3, 2}, 4, 2}, {{1, 2}, 6, 5}}) {
        const prize_rolls rolls = rolls_earned(bet, each.finishers);
        EXPECT_EQ(rolls.count, each.count);
        EXPECT_EQ(rolls.sure, each.sure);
    }
}

TEST(race_rules, rolls_beyond_the_sure_ones_win_at_the_race_levels_rate) {
    constexpr std::array rates{60, 75, 85, 92, 97};
    race_bet bet{.current_city_lv = 5, .dragon_race_lv = 0, .dragon_race_AP = 150, .medals = {1, 2}};
    dice roll;
    for (const int rate : rates) {
        ++bet.dragon_race_lv;
        // Half a percent either side of the rate settles every unsure roll. At 60 a draw of 0.595
        // wins all 20, while 0.605 leaves the 5 sure ones.
        roll.hold((rate - 0.5) / 100);
        EXPECT_EQ(give_prize(bet, bet.medals, roll).size(), 20U) << rate;
        roll.hold((rate + 0.5) / 100);
        EXPECT_EQ(give_prize(bet, bet.medals, roll).size(), 5U) << rate;
    }

    roll.hold(0.5);
    // An empty podium makes both medals wrong, yet one sure piece is still given.
    const dragon_equ piece = give_prize(bet, {}, roll).at(0);
    EXPECT_EQ(piece.qualityy, 5);
    EXPECT_EQ(piece.lv, 1);
}

} // namespace
} // namespace quillmoor
