/*
 * Goes through the tutorial by following its hints, by trying other controls and by random
 * touches. Fourteen calls of `follow_hint` lead to the end, where the save holds `battle_pending`.
 * Until then some controls are held back while others, such as the shop, respond. A relaunch
 * before the end starts the hints over, and one after it does not bring them back.
 */
#include "core/languages.h"
#include "support/arrive_at.h"
#include "support/tutorial_hints.h"

#include <set>

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// The fifteen steps but the one that only waits.
constexpr int touches_needed = 14;

void expect_tutorial_done(test_game& game) {
    EXPECT_FALSE(shows_a_hint(game));
    // The stage is read from the save, and the two seconds let the regular one happen.
    EXPECT_EQ(game.wait(2s).saved().progress.first_time, tutorial_stage::battle_pending);
}

TEST(tutorial, its_arrows_lead_through_every_hint_in_every_language) {
    for (const language& lang : languages) {
        SCOPED_TRACE(lang.code);
        test_game game{new_game(test_launch()), std::string{lang.code}};
        EXPECT_TRUE(game.shows(lang.picture("intro_city_pic0")));
        std::set<std::string> hints;
        for (int touch = 0; touch < touches_needed; ++touch) {
            EXPECT_THAT(game.misfits(), IsEmpty());
            hints.insert(game.texts().back());
            follow_hint(game);
        }
        // A set drops repeats, so this holds only if the fourteen hints all read differently.
        EXPECT_EQ(hints.size(), touches_needed);
        expect_tutorial_done(game);
    }
}

TEST(tutorial, ends_on_the_growth_page_with_battles_on_and_every_control_free) {
    test_game game{new_game(test_launch())};
    for (int touch = 0; touch < touches_needed; ++touch) {
        follow_hint(game);
    }
    EXPECT_TRUE(game.shows("train_pic"));
    game.tap("return_arrow_pic").tap("return_arrow_pic");
    EXPECT_FALSE(game.shows("no_battle_cover_pic0"));
    EXPECT_TRUE(game.tap("gogopic").shows("gogopic_check"));
    EXPECT_FALSE(shows_a_hint(game.wait(2s).relaunch()));
}

TEST(tutorial, lets_the_dragon_into_no_place_and_starts_over_at_a_relaunch) {
    test_game game{new_game(test_launch())};
    game.tap("gogopic").tap({720, 100}).wait(10s);
    EXPECT_EQ(game.music(), "bg_sud");
    // A trip to the right ends on reaching its target, so 720 shows that the dragon got all the
    // way and no building took it in.
    EXPECT_GE(game.saved().positions.dragon_x, 720);
    EXPECT_THAT(game.relaunch().texts(), Contains("Touch GO Button to Move"));
}

TEST(tutorial, holds_the_maps_controls_back_but_not_the_shop_or_a_drag_by_a_name) {
    test_game game{new_game(test_launch())};
    const rect at_rest = game.box_of("background");
    game.tap("menu_pic").tap("change_map_pic0").tap("no_battle_pic0").drag({450, 300}, {460, 310});
    EXPECT_TRUE(game.shows("gogopic") && !game.shows("no_battle_cover_pic0"));
    EXPECT_EQ(game.box_of("background"), at_rest);

    // The map has not moved, so a position on it is also a place on the stage. The offset leads
    // from point 40 to its name.
    const point a_name = position_of(40, {}) + point{50, 40};
    EXPECT_EQ(game.drag(a_name, a_name + point{5, 5}).box_of("background"), at_rest.moved({5, 5}));

    // The shop opens even in go mode, but back on the map the tap on `gogopic_check` must not end
    // that mode yet.
    EXPECT_TRUE(game.tap("gogopic").tap("shop_btn_pic0").shows("shop_pic0"));
    EXPECT_TRUE(game.tap("return_arrow_pic").tap("gogopic_check").shows("gogopic_check"));
}

TEST(tutorial, a_tap_on_the_overview_does_nothing_before_the_cancel_and_starts_a_trip_after_it) {
    test_game game{new_game(test_launch())};
    game.tap("gogopic").tap({400, 210}).wait(1s).tap("change_map_pic0").tap("gogopic1");
    EXPECT_FALSE(game.tap({200, 200}).shows("target_po"));
    EXPECT_TRUE(game.tap("gogopic_check1").tap({200, 200}).shows("target_po"));
    EXPECT_THAT(game.tap("return_arrow_pic").texts(), Contains("Touch GO Again to Move"));
}

TEST(tutorial, can_be_finished_whatever_is_touched_between_its_hints) {
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        dice monkey{seed};
        const auto anywhere = [&] { return point{800 * monkey.uniform(), 480 * monkey.uniform()}; };
        test_game game{new_game(test_launch())};
        // No more than fourteen hints are followed, so the test fails if stray touches set the
        // tutorial back.
        for (int touch = 0; touch < touches_needed && shows_a_hint(game); ++touch) {
            for (int stray = monkey.index(60); stray > 0 && shows_a_hint(game); --stray) {
                const point at = anywhere();
                // Three times in four the drag ends where it began and is a plain tap.
                game.drag(at, monkey.roll(4) == 1 ? anywhere() : at).wait(monkey.index(10) * display_tick);
                // Stray touches can open the shop, which would stand in the way of the next hint.
                if (game.shows("shop_pic0")) {
                    game.tap("return_arrow_pic");
                }
            }
            // The strays may have finished the tutorial themselves.
            if (shows_a_hint(game)) {
                follow_hint(game);
            }
        }
        expect_tutorial_done(game);
    }
}

} // namespace
} // namespace quillmoor
