/*
 * AP and DP that come with time are tested both across launches and in a game left open. relaunch
 * sends the state through the save text and then settles what is owed, so only what the save keeps
 * can affect the payment. Dates and absences are passed in, and the real clock plays no part.
 */
#include "core/clock_refill.h"
#include "core/fixtures.h"
#include "core/save_format.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

using namespace std::chrono;

game_state relaunch(const game_state& before, date_time now) {
    game_state game = read_save(write_save(before), english_catalogue(), now);
    settle_launch(game.purse, game.clock, game.dragon);
    return game;
}

double dp(const game_state& game) {
    return game.purse.devilpower_num.value();
}

TEST(clock_refill, ap_comes_for_each_whole_five_minutes_since_the_last_launch) {
    game_state game = new_game(on(March / 5, 14));
    game.purse.ap_num.set(-80);
    const auto ap_after = [&](seconds away) { return relaunch(game, game.clock.mydate + away).purse.ap_num; };
    EXPECT_EQ(ap_after(4min + 59s).value(), -80);
    EXPECT_EQ(ap_after(12min).value(), -76);
    EXPECT_EQ(ap_after(-3h).value(), -80);
    // Nine hours hold 108 ticks of 2 AP, which would lift -80 to 136, so the result stops at the
    // maximum of 120.
    EXPECT_EQ(ap_after(9h), (guarded_pair{5 - 1000, -115 - 1000}));
}

TEST(clock_refill, a_tick_pays_a_sixtieth_of_the_maximum_rounded_down) {
    dragon_state dragon;
    purse_state purse{.ap_num = {0, 0}};
    dragon.org.str.gain(77);
    ap_add_fun(purse, dragon);
    // The first tick pays 2; the next 7 str bring the maximum to at least 180, so the second pays
    // 3.
    EXPECT_EQ(purse.ap_num.value(), 2);
    dragon.org.str.gain(7);
    ap_add_fun(purse, dragon);
    EXPECT_EQ(purse.ap_num.value(), 5);
}

TEST(clock_refill, a_launch_on_a_later_date_pays_dp_once) {
    const game_state game = new_game(on(March / 5, 0, 1));
    EXPECT_EQ(dp(relaunch(game, on(March / 5, 23, 59))), 20);
    EXPECT_EQ(dp(relaunch(game, on(March / 6, 0))), 25);
    // A month away still pays 5 once, not once a day.
    EXPECT_EQ(dp(relaunch(game, on(April / 5, 12))), 25);
}

TEST(clock_refill, midnight_pays_a_game_left_open_and_no_relaunch_pays_that_day_again) {
    game_state game = new_game(on(March / 5, 23, 50));
    EXPECT_FALSE(dp_add_fun(game.purse, game.clock, on(March / 5, 23, 55)));
    EXPECT_TRUE(dp_add_fun(game.purse, game.clock, on(March / 6, 0)));
    EXPECT_FALSE(dp_add_fun(game.purse, game.clock, on(March / 6, 0, 5)));

    // The open game was paid for 6 March at midnight; neither this launch nor the tick after it
    // may pay that day again.
    game = relaunch(game, on(March / 6, 0, 10));
    EXPECT_FALSE(dp_add_fun(game.purse, game.clock, on(March / 6, 0, 15)));
    EXPECT_EQ(dp(game), 25);
    EXPECT_THAT(write_save(game), testing::Not(testing::HasSubstr("dp_paid")));
    EXPECT_EQ(dp(relaunch(game, on(March / 7, 8))), 30);
}

TEST(clock_refill, turning_the_clock_back_pays_nothing_but_a_wildly_wrong_clock_is_forgiven) {
    const auto dp_after_going_back_from = [](date_time first) {
        return dp(relaunch(relaunch(new_game(first), on(March / 5, 12)), on(March / 6, 12)));
    };
    // From 6 March back to the 5th and forward again, no later date is reached; a December start
    // is dropped instead, so 6 March pays.
    EXPECT_EQ(dp_after_going_back_from(on(March / 6, 12)), 20);
    EXPECT_EQ(dp_after_going_back_from(on(December / 6, 12)), 25);
}

} // namespace
} // namespace quillmoor
