#include "support/arrive_at.h"

namespace quillmoor {
namespace {

using testing::IsEmpty;

TEST(arrival, each_building_is_entered_to_its_own_music) {
    EXPECT_EQ(arrive_at(building::blacksmith).music(), "weapon_sud");
    EXPECT_EQ(arrive_at(building::temple).music(), "temple_sud");
    EXPECT_EQ(arrive_at(building::park).music(), "playpark_chinese_dance_sud");
}

TEST(arrival, every_point_opens_a_dialog_with_its_own_name) {
    for (int number = 1; number <= ponum; ++number) {
        const auto game = arrive_at(number);
        ASSERT_TRUE(game.shows("pre_battle_pic0")) << number;
        EXPECT_EQ(game.texts().end()[-2], world_point_at(number).gaayname);
        EXPECT_THAT(game.misfits(), IsEmpty()) << number;
    }
}

TEST(arrival, ends_go_mode_and_brings_every_button_back) {
    test_game game{with_dragon_at(position_of(2, {}) - point{0, distence})};
    game.tap("trace_pic0").tap("gogopic");
    game.tap(game.place_of("half_dragon_shadow_right1") + point{0, 100}).tap("gogopic").wait_for("pre_battle_pic0");
    EXPECT_FALSE(game.shows("gogopic_check") || game.shows("target_po"));
    EXPECT_TRUE(game.shows("menu_pic") && game.shows("change_map_pic0") && game.shows("no_battle_pic0"));
}

} // namespace
} // namespace quillmoor
