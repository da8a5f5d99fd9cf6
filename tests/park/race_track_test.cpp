/*
 * Plays whole races through the game's own screens: a visit opens the race, taps raise the stake,
 * and race() places a bet on two entrants. Time moves only when a test waits, so sounds, texts and
 * pictures can be checked to the millisecond. What the player sees is compared with what has been
 * saved, above all at the start of a race and when the prizes appear.
 */
#include "park/park_visit.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The result's own medal lies above the one on the winner.
point box_corner(const test_game& game) {
    // Box 0 is the medal on the winner, so this may be asked only once the result is up.
    return game.box_of(golden_medal_picture, 1).corner() - point{30, 30};
}

TEST(race_track, the_save_that_starts_a_race_holds_the_stake_as_paid_and_quitting_forfeits_it) {
    park_visit game{race_button};
    game.tap("num50_btn_pic0");
    // The stake starts at 4 and the button adds 50, so 54 of the 120 AP are gone as soon as the
    // race begins.
    EXPECT_EQ(game.race(4, 3).saved().purse.ap_num.value(), 66);

    const game_state after = game.wait(10s).relaunch().saved();
    EXPECT_EQ(after.purse.ap_num.value(), 66);
    EXPECT_THAT(after.owned.equ, IsEmpty());
}

TEST(race_track, the_countdown_leads_to_the_run_and_the_medals_go_to_the_first_two_home) {
    park_visit game{race_button};
    // Asking for the sounds also empties the list, so this drops what was heard before the race.
    game.tap("arrow_pic0").sounds();
    EXPECT_THAT(game.race(1, 2).wait(2999ms).sounds(), ElementsAre("race_dragon_enter_sud"));
    EXPECT_EQ(game.music(), "");
    EXPECT_EQ(game.boxes_of("race_path").size(), 5U);

    // The first call comes exactly 3000 ms after the start, and the others follow 1500 ms apart.
    EXPECT_THAT(game.wait(1ms).texts(), ElementsAre("3", "3"));
    for (const char* call : {"2", "1", "GO!"}) {
        EXPECT_THAT(game.wait(1500ms).texts(), ElementsAre(call, call));
    }
    EXPECT_THAT(game.wait(200ms).texts(), IsEmpty());
    EXPECT_THAT(game.sounds(), ElementsAre("race_dragon_ready_sud", "race_dragon_ready_sud", "race_dragon_ready_sud",
                                           "race_dragon_start_sud", "racing_music_sud"));

    // At an even pace the line is reached on step 690, so the limit leaves one tick to spare.
    game.wait_for("game_set_pic0", 691 * display_tick);
    EXPECT_THAT(game.sounds(), ElementsAre("race_dragon_end_sud"));
    EXPECT_EQ(game.box_of(golden_medal_picture).corner(), (point{720, 240}));
    EXPECT_EQ(game.box_of(silver_medal_picture).corner(), (point{720, 190}));
}

TEST(race_track, the_prizes_are_saved_as_they_are_shown_and_a_wrong_medal_is_crossed_out) {
    park_visit game{race_button};
    game.race(4, 1).wait_for("ok_pic0");
    // The race ends with 4 before 3. The bet on 4 and 1 therefore has its gold right, and the
    // cross falls on the silver alone.
    EXPECT_THAT(game.texts(), ElementsAre("Scale 1★   L1 +1", "Scale 1★   L1 +1"));
    EXPECT_THAT(game.boxes_of("x_red_pic0"), ElementsAre(game.box_of(silver_medal_picture, 1)));
    EXPECT_TRUE(game.shows("game_set_pic0"));
    EXPECT_EQ(game.saved().owned.equ.size(), 2U);
    // Two lines fit in the view, so the drag must leave the list where it was.
    EXPECT_EQ(box_corner(game.drag({400, 250}, {400, 100})), (point{200, 150}));
}

TEST(race_track, the_dragon_keeps_quiet_until_the_lobby_is_back_and_the_next_race_starts_afresh) {
    park_visit game{race_button};
    game.race(4, 3).sounds();
    EXPECT_THAT(game.wait(2min).sounds(), Not(Contains("dragon_sud")));
    game.tap("ok_pic0");
    // The stake is back at 4, and the 4 AP paid are missing from the 120.
    EXPECT_THAT(game.texts(), ElementsAre(":116/120", "LV 1", "AP 4"));
    EXPECT_THAT(game.wait(1min).sounds(), ElementsAre("playpark_chinese_dance_sud", "dragon_sud"));

    EXPECT_FALSE(game.race(3, 4).shows(golden_medal_picture));
    EXPECT_EQ(game.box_of(entrant_picture(4)).x, 10);
    // The order is still 4 before 3, so the reversed bet has both medals wrong.
    EXPECT_EQ(game.wait_for("ok_pic0").boxes_of("x_red_pic0").size(), 2U);
    EXPECT_EQ(game.saved().owned.equ.size(), 3U);
}

TEST(race_track, a_long_result_can_be_dragged_until_its_last_line_is_in_view) {
    park_visit game{race_button};
    game.tap("num100_btn_pic0");
    game.race(4, 3).wait_for("ok_pic0");
    EXPECT_EQ(game.saved().owned.equ.size(), 52U);
    // A pull down and sideways from the top moves nothing: the list is already at its upper bound
    // and cannot leave its column.
    EXPECT_EQ(box_corner(game.drag({400, 200}, {300, 400})), (point{200, 150}));

    for (int pull = 0; pull < 20; ++pull) {
        game.drag({400, 220}, {400, 20});
    }
    // The last line is the second to last thing drawn. It rests at the same place for 52 pieces as
    // for 5000, so the end of the drag follows the length of the list.
    EXPECT_EQ(game.seen().at(game.seen().size() - 2).box.corner(), (point{205, 190}));
}

TEST(race_track, the_highest_stake_wins_thousands_of_pieces_and_the_last_line_can_still_be_reached) {
    park_visit game{race_button, owning(9999, 0)};
    for (int tap = 0; tap < 10; ++tap) {
        // Ten taps would make 10004, which the upper bound turns into 9999.
        game.tap("num1000_btn_pic0");
    }
    game.race(4, 3).wait_for("ok_pic0");
    EXPECT_EQ(game.saved().owned.equ.size(), 5000U);

    game.drag({400, 300}, {400, -1e6});
    EXPECT_EQ(game.seen().at(game.seen().size() - 2).box.corner(), (point{205, 190}));
    game.drag({400, 200}, {400, 1e6});
    EXPECT_EQ(box_corner(game), (point{200, 150}));
}

} // namespace
} // namespace quillmoor
