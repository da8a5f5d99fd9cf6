/*
 * Brings the dragon to buildings and world points and checks what opens, what closes and which
 * music plays. `arrive_at` gives a game in which the dragon has arrived, while other tests start a
 * walk and touch the menu, the shop or GO before it gets there. That works because the walk goes
 * on beneath an open screen.
 */
#include "support/arrive_at.h"

namespace quillmoor {
namespace {

using testing::Each;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;

game_state above_a_lone_city() {
    return with_dragon_at(position_of(2, {}) - point{0, distence});
}

// Returns while the dragon is still under way, so callers can touch something before it arrives.
// The trace comes first because the target is given relative to the dragon's picture, which has to
// be in view.
test_game& walk_down(test_game& game) {
    game.tap("trace_pic0").tap("gogopic");
    return game.tap(game.place_of("half_dragon_shadow_right1") + point{0, 100});
}

TEST(arrival, each_building_is_entered_to_its_own_music) {
    EXPECT_EQ(arrive_at(building::blacksmith).music(), "weapon_sud");
    EXPECT_EQ(arrive_at(building::temple).music(), "temple_sud");
    EXPECT_EQ(arrive_at(building::park).music(), "playpark_chinese_dance_sud");
}

TEST(arrival, every_point_opens_a_dialog_with_its_own_name) {
    for (int number = 1; number <= ponum; ++number) {
        const auto game = arrive_at(number);
        ASSERT_TRUE(game.shows("pre_battle_pic0")) << number;
        // The last text is the cost, so the name is the one before it.
        EXPECT_EQ(game.texts().end()[-2], world_point_at(number).gaayname);
        EXPECT_THAT(game.misfits(), IsEmpty()) << number;
    }
}

TEST(arrival, ends_go_mode_and_brings_every_button_back) {
    test_game game{above_a_lone_city()};
    // The second tap on GO turns go mode on again during the walk, so that the arrival has a mode
    // to end.
    walk_down(game).tap("gogopic").wait_for("pre_battle_pic0");
    EXPECT_FALSE(game.shows("gogopic_check") || game.shows("target_po"));
    EXPECT_TRUE(game.shows("menu_pic") && game.shows("change_map_pic0") && game.shows("no_battle_pic0"));
}

TEST(arrival, a_building_closes_the_menu_or_the_shop_and_sets_the_dragon_down_above_its_door) {
    for (const char* button : {"menu_pic", "shop_btn_pic0"}) {
        SCOPED_TRACE(button);
        test_game game{past_the_tutorial()};
        game.tap("gogopic").tap({600, 110}).tap(button).wait_for("city_weapon_house_pic0");

        // A second return arrow would mean that the menu or the shop is still open beneath the
        // building.
        EXPECT_FALSE(game.tap("return_arrow_pic").shows("return_arrow_pic"));
        EXPECT_TRUE(game.shows("menu_pic") && game.shows("gogopic"));
        EXPECT_EQ(game.music(), "bg_sud");
        const position_state positions = game.wait(2s).saved().positions;
        EXPECT_EQ((point{positions.dragon_x, positions.dragon_y}), (point{600, 55}));
    }
}

TEST(arrival, a_battle_ordered_over_the_menu_or_the_shop_closes_it_and_opens_in_silence) {
    for (const char* button : {"menu_pic", "shop_btn_pic0"}) {
        SCOPED_TRACE(button);
        test_game game{above_a_lone_city()};
        walk_down(game).tap(button).wait_for("attack_pic0").tap("attack_pic0");

        EXPECT_EQ(game.music(), "");
        const std::vector<stage_entry> covered_too = entries_of(game.app().stage.visible_scene());
        EXPECT_THAT(covered_too, Each(Field(&stage_entry::asset, Ne("return_arrow_pic"))));
    }
}

TEST(arrival, a_dialog_cancelled_over_the_shop_gives_the_shop_its_music_back) {
    test_game game{above_a_lone_city()};
    // The dialog silences the music, so the shop's tune, the same as the blacksmith's, has to be
    // started again.
    EXPECT_EQ(walk_down(game).tap("shop_btn_pic0").wait_for("cancel_pic0").tap("cancel_pic0").music(), "weapon_sud");
}

} // namespace
} // namespace quillmoor
