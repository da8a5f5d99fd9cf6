/*
 * Sends the dragon across the map and the overview and checks where it ends, how fast it goes and
 * which buttons show meanwhile. A trip is GO followed by a tap, and `target_po` marks its goal
 * until the dragon arrives. Positions come from the save or from the pictures on the stage, where
 * the dragon's picture begins 60 px to the left of the dragon itself.
 */
#include "support/arrive_at.h"

#include <cmath>

namespace quillmoor {
namespace {

/// Where a new game's dragon stands, on the map and, until the map is dragged, on the stage.
constexpr point start{390, 210};

// As old as the last save, so during a trip it can lag behind what the stage shows.
point saved_position(test_game& game) {
    const position_state positions = game.saved().positions;
    return {positions.dragon_x, positions.dragon_y};
}

double distance(point a, point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(travel, a_trip_in_any_direction_ends_within_a_step_of_its_target_and_saves_on_arrival) {
    // Besides slanting trips, these include straight up, straight down, a slope close to infinite
    // and a trip of no length.
    for (const point target : {point{500, 300}, point{200, 120}, point{390, 100}, point{390, 350},
                               point{390 + 1e-13, 350}, point{391, 100}, start}) {
        SCOPED_TRACE(testing::Message() << target.x << ", " << target.y);
        test_game game{past_the_tutorial()};
        game.tap("no_battle_pic0").tap("gogopic").tap(target);
        EXPECT_EQ(game.place_of("target_po"), target);
        // The save is read in the tick of arrival, as the one that regeneration makes every two seconds holds the
        // dragon where it was on its way.
        for (game_time walked{}; game.shows("target_po") && walked < 5s; walked += display_tick) {
            game.wait(display_tick);
        }
        EXPECT_FALSE(game.shows("target_po"));
        // The step is 1 px, and the tiny rest allows for rounding.
        EXPECT_LE(distance(saved_position(game), target), 1 + 1e-9);
    }
}

TEST(travel, a_trip_to_the_left_must_pass_the_target_but_one_to_the_right_need_only_reach_it) {
    EXPECT_FALSE(trip({10, 0}, {5, 0}).ends_at({5, 0}));
    EXPECT_TRUE(trip({0, 0}, {5, 0}).ends_at({5, 0}));
}

TEST(travel, the_dragon_walks_at_its_speed_and_turns_on_the_beat_when_sent_elsewhere) {
    game_state state = past_the_tutorial();
    state.dragon.dragon_kind = 2;
    state.dragon.move_spd = 2;
    test_game game{state};
    game.tap("no_battle_pic0").tap("gogopic").tap({700, 210}).wait(750ms);
    // At 2 px a tick, 750 ms are 45 ticks: 390 + 90 - 60 = 420.
    EXPECT_EQ(game.box_of("black_dragon_right2").x, start.x + 2 * 45 - 60);

    game.tap("gogopic").tap({100, 210}).wait(250ms);
    // The 250 ms back are 15 ticks, which leaves 45 - 15 = 30 to the right of the start.
    EXPECT_EQ(game.box_of("black_dragon_left2").x, start.x + 2 * 30 - 60);
}

TEST(travel, go_mode_and_the_switch_show_only_the_buttons_that_apply) {
    test_game game{past_the_tutorial()};
    game.tap("no_battle_pic0").tap("gogopic");
    for (const char* gone : {"menu_pic", "change_map_pic0", "no_battle_pic0", "no_battle_cover_pic0"}) {
        EXPECT_FALSE(game.shows(gone)) << gone;
    }
    game.drag({450, 330}, {900, 330});
    EXPECT_EQ(game.box_of("background").corner(), world_area.corner());

    game.tap("gogopic_check").tap({450, 330});
    EXPECT_FALSE(game.shows("target_po"));
    EXPECT_TRUE(game.shows("menu_pic") && game.shows("no_battle_cover_pic0"));
    EXPECT_FALSE(game.tap("no_battle_cover_pic0").shows("no_battle_cover_pic0"));
}

TEST(overview, sends_the_dragon_past_every_place_to_where_it_was_tapped) {
    test_game game{past_the_tutorial()};
    game.tap("change_map_pic0").drag({700, 200}, {100, 100});
    // The drag asks for 600 px to the left and 100 up, but the overview stops at its right end,
    // 363 px along, and does not move vertically.
    EXPECT_EQ(game.box_of("small_worldmap_pic0").corner(), (point{-363, 0}));
    EXPECT_FALSE(game.shows("target_po"));

    const point beyond_the_blacksmith{810, 90};
    const point on_stage = to_overview(beyond_the_blacksmith) - point{363, 0};
    game.tap("gogopic1");
    EXPECT_FALSE(game.shows("return_arrow_pic"));
    game.tap(on_stage);
    EXPECT_LT(distance(game.place_of("target_po"), on_stage), 1e-6);

    game.wait(10s);
    EXPECT_FALSE(game.shows("target_po"));
    EXPECT_LT(distance(game.place_of("small_dragon_pic0"), on_stage), 1);
    EXPECT_LE(distance(saved_position(game), beyond_the_blacksmith), 1);

    EXPECT_TRUE(game.tap("return_arrow_pic").shows("no_battle_cover_pic0"));
    // Opened again, the overview is back at its left end.
    EXPECT_EQ(game.tap("change_map_pic0").box_of("small_worldmap_pic0").x, 0);
}

} // namespace
} // namespace quillmoor
