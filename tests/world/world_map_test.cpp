/*
 * Looks at the world map itself: how far it can be dragged, where the trace puts it, how flags and
 * icons lie over each other, and how the phoenix flies. Places are measured on the stage, so a
 * shift of the map counts in them as much as a movement on it. The test of the dragon's forms
 * instead builds the pictures directly and compares them in pairs.
 */
#include "platform/display/overlap.h"
#include "platform/display/picture.h"
#include "support/fight_at.h"

#include <string>

namespace quillmoor {
namespace {

TEST(world_map, drags_as_far_as_the_worlds_edges_and_no_further) {
    test_game game{past_the_tutorial()};
    // Asks for far more than the map can move, so that the world's edge decides where it stops.
    const auto fling = [&](point by) {
        game.drag({799, 250}, point{799, 250} + by);
        return game.box_of("background");
    };
    EXPECT_EQ(fling({9000, 9000}).corner(), (point{0, 0}));
    const rect far_corner = fling({-9000, -9000});
    EXPECT_EQ(far_corner.right(), 800);
    EXPECT_EQ(far_corner.bottom(), 480);
}

TEST(world_map, trace_centres_on_the_dragon_or_near_an_edge_shows_that_edge) {
    // Centred, the dragon would stand at x 390. At 101 the view lies 289 px further right, up
    // against the world's edge.
    const std::pair<point, point> seen_at[]{
        {{0, 0}, {390, 210}}, {{4000, 2000}, {101, 59}}, {{-2600, -400}, {700, 400}}};
    for (const auto& [on_map, on_stage] : seen_at) {
        test_game game{with_dragon_at(on_map)};
        // The dragon's place lies 60 px to the right of its picture's corner and 30 px below it.
        EXPECT_EQ(game.tap("trace_pic0").box_of("half_dragon_shadow_right1").corner(), (on_stage - point{60, 30}));
    }
}

TEST(world_map, a_captured_point_flies_the_flag_of_its_difficulty) {
    const std::pair<capture, const char*> flags[]{
        {capture::normal, "white_flag_pic0"}, {capture::hard, "blue_flag_pic0"}, {capture::hell, "red_flag_pic0"}};
    for (const auto& [won, flag] : flags) {
        game_state state = past_the_tutorial();
        state.progress.gastat[40] = won;
        EXPECT_EQ(test_game{state}.boxes_of(flag).size(), 1U) << flag;
    }
}

TEST(world_map, a_flag_just_won_lies_over_its_icon_and_after_a_relaunch_beneath_it) {
    // Entries run from the bottom up, so the later one is on top. Both pictures must be present,
    // as one that is not found would count as the end.
    const auto flag_is_on_top = [](const test_game& game) {
        const std::string icon = "city_small_pic" + std::to_string(world_point_at(40).gakind - 1);
        const std::vector<stage_entry> seen = game.seen();
        return std::ranges::find(seen, "white_flag_pic0", &stage_entry::asset) >
               std::ranges::find(seen, icon, &stage_entry::asset);
    };
    fight_at game{40, overwhelming()};
    game.win().tap(stage_area.centre()).wait_for("white_flag_pic0");
    EXPECT_TRUE(flag_is_on_top(game));
    // The capture has to be saved before the relaunch, hence the two seconds.
    EXPECT_FALSE(flag_is_on_top(game.wait(2s).relaunch()));
}

TEST(world_map, no_form_touches_the_place_above_which_it_is_set_down) {
    test_game game;
    display& stage = game.app().stage;
    std::vector<std::string> icons{"weapon_house_pic0",      "city_tempo_small_pic0", "small_playpark_pic0",
                                   "ocean_heart_small_pic0", "sea_small_pic0",        "field_small_pic0",
                                   "field_small_pic2",       "cave_small_pic0",       "phoenix_small_right",
                                   "altar_small_pic0"};
    for (int kind = 0; kind <= 8; ++kind) {
        icons.push_back("city_small_pic" + std::to_string(kind));
    }
    for (const std::string form :
         {"half_dragon_shadow", "dragon_shadow", "black_dragon", "dark_dragon", "devil_dark_dragon"}) {
        for (const char* frame : {"_left1", "_left2", "_left3", "_left4", "_right1", "_right2", "_right3", "_right4"}) {
            picture dragon{stage, form + frame};
            // The dragon is set down `distence` above a place, here the origin, and its picture
            // begins 60 px left of and 30 px above that spot. With 5 forms, 8 frames and 19 icons,
            // 760 pairs are compared.
            dragon.position = {-60, -30 - distence};
            for (const std::string& icon : icons) {
                EXPECT_FALSE(overlaps(dragon, picture{stage, icon})) << form << frame << " over " << icon;
            }
        }
    }
}

TEST(phoenix, sets_out_after_twenty_seconds_with_its_flag_and_comes_round_the_world) {
    // Starting at the phoenix's own point lets the trace bring it into view, and `home` is
    // measured after that.
    game_state state = with_dragon_at(position_of(phoenix_point, {}));
    state.progress.gastat[phoenix_point] = capture::hell;
    test_game game{state};
    const point home = game.tap("trace_pic0").place_of("phoenix_small_right");
    const point flag = game.place_of("red_flag_pic0");
    EXPECT_EQ(game.wait(19s).place_of("phoenix_small_right"), home);

    // Right at 4 px a tick, up at 1.
    game.draws({0.1, 0.9, 0.9, 0.1}).wait(1s + 10 * display_tick);
    const point flown = game.place_of("phoenix_small_right") - home;
    // The one second completes the twenty, and ten ticks at 4 px make 40. The margin is one tick
    // of flight.
    EXPECT_NEAR(flown.x, 40, 4);
    EXPECT_EQ(flown.y, -flown.x / 4);
    EXPECT_EQ(game.place_of("red_flag_pic0"), flag + flown);

    // Right at 4 again, but down at 2: after 2000 ticks in all it has gone once round, and is 400 px below its home.
    game.draws({0.1, 0.1, 0.9, 0.4}).wait(1990 * display_tick).drag({799, 250}, {799, -150});
    // The drag moved the map up by those 400 px, so the phoenix should be at its old place on the
    // stage, give or take two ticks of flight.
    EXPECT_NEAR(game.place_of("phoenix_small_right").x, home.x, 8);
    EXPECT_NEAR(game.place_of("phoenix_small_right").y, home.y, 8);
}

} // namespace
} // namespace quillmoor
