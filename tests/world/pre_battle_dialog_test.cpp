/*
 * Exercises the dialog that stands before a battle: choosing a difficulty, paying AP, refilling
 * with DP and cancelling. These tests arrive with set amounts of AP and DP and read the purse or
 * the screen afterwards. The last test goes on into the fight, flees and enters the same monster
 * again, with the dice held so that its blows freeze.
 */
#include "core/fixtures.h"
#include "support/fight_at.h"

namespace quillmoor {
namespace {

using testing::Contains;

/// The first world point with this cost on normal difficulty.
int point_costing(int ap) {
    // Counts up without a limit of its own, so the cost asked for must exist.
    int number = 1;
    while (world_point_at(number).gacost != ap) {
        ++number;
    }
    return number;
}

game_state with_ap_and_dp(double ap, double dp) {
    game_state state = past_the_tutorial();
    state.purse.ap_num.set(ap);
    state.purse.devilpower_num.set(dp);
    return state;
}

TEST(pre_battle_dialog, attack_pays_the_cost_of_the_last_difficulty_chosen) {
    // A cost of 7 becomes 11 on hard and 14 on hell. With 11 AP the attack goes through and leaves
    // 0, so hard is what was paid, though hell was tapped first.
    auto game = arrive_at(point_costing(7), with_ap_and_dp(11, 20));
    EXPECT_EQ(game.music(), "");
    EXPECT_THAT(game.sounds(), Contains("pre_battle_sud"));
    EXPECT_EQ(game.tap("pre_battle_hell_btn0").texts().back(), "14");
    EXPECT_EQ(game.tap("pre_battle_hard_btn0").texts().back(), "11");
    EXPECT_EQ(game.box_of("pre_battle_lv_cover_pic0"), game.box_of("pre_battle_hard_btn0"));

    EXPECT_FALSE(game.tap("attack_pic0").shows("pre_battle_pic0"));
    EXPECT_EQ(game.saved().purse.ap_num.value(), 0);
    EXPECT_EQ(game.saved().purse.devilpower_num.value(), 20);
}

TEST(pre_battle_dialog, a_refill_costs_one_dp_and_buys_even_a_battle_dearer_than_the_maximum) {
    // Hell doubles the cost, here to 200. The refill brings AP to 120, and 120 - 200 = -80.
    auto game = arrive_at(point_costing(100), with_ap_and_dp(100, 1));
    game.tap("pre_battle_hell_btn0").tap("attack_pic0").tap("fill_pic0");
    EXPECT_EQ(game.saved().purse.ap_num.value(), -80);
    EXPECT_EQ(game.saved().purse.devilpower_num.value(), 0);
}

TEST(pre_battle_dialog, a_refill_without_dp_leads_to_the_shop_and_costs_nothing) {
    auto game = arrive_at(40, with_ap_and_dp(1, 0));
    EXPECT_TRUE(game.tap("attack_pic0").tap("fill_pic0").shows("shop_pic0"));
    EXPECT_FALSE(game.tap("return_arrow_pic").shows("ap_lack_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
    EXPECT_EQ(game.saved().purse.ap_num.value(), 1);
    EXPECT_EQ(game.saved().purse.devilpower_num.value(), 0);
}

TEST(pre_battle_dialog, holds_go_and_map_until_cancelled_and_reopens_on_normal_at_the_next_step) {
    auto game = arrive_at(point_costing(7), with_ap_and_dp(0, 20));
    // The map is tapped only if GO did not answer. Both are tried under the dialog, and again once
    // the attack has been refused for want of AP.
    const auto go_or_map_answers = [&] {
        return game.tap("gogopic").shows("gogopic_check") || game.tap("change_map_pic0").shows("small_worldmap_pic0");
    };
    EXPECT_FALSE(go_or_map_answers());
    game.tap("pre_battle_hell_btn0").tap("attack_pic0");
    EXPECT_FALSE(go_or_map_answers());

    EXPECT_EQ(game.tap("cancel_pic0").music(), "bg_sud");
    EXPECT_FALSE(game.wait(1s).shows("pre_battle_pic0"));
    // The first step of the new trip reopens the dialog, and 7 is the normal cost although hell
    // was chosen before.
    EXPECT_EQ(game.tap("gogopic").tap({200, 200}).wait(display_tick).texts().back(), "7");
    EXPECT_EQ(game.tap("cancel_pic0").music(), "bg_sud");
}

TEST(pre_battle_dialog, a_thaw_tonic_guards_against_ice_only_in_the_battle_it_was_drunk_in) {
    constexpr int ice_wall = 93;
    // Every blow of the monster lands, and at this draw it freezes a dragon that has no resistance.
    constexpr double freezing = 0.2;
    // Sturdy enough to take its blows, and carrying the strongest tonic.
    game_state state = past_the_tutorial();
    state.dragon.equ.maxhp = 100'000;
    state.dragon.equ.vit = 100'000;
    state.dragon.nowhp.set(2'000'000);
    state.owned.gain_item(english_catalogue().item(182));

    fight_at game{ice_wall, state};
    game.command(item_button).tap("item_num_pic").tap("use_pic0").luck(freezing);
    EXPECT_FALSE(game.command(guard_button).wait_for(claw_button).shows("stat_icy_pic0"));
    // Ends the freezing draw, so that the claw and the flight are not played out with it.
    game.luck(0.5);
    game.command(claw_button).command(flee_button).wait(1s).tap(stage_area.centre());

    // Back into the monster from where the flight set the dragon down.
    const point view = game.box_of("background").corner() - world_area.corner();
    game.tap("gogopic").tap(position_of(ice_wall, {}) + view).wait_for("attack_pic0").tap("attack_pic0");
    game.wait(2800ms);
    game.command(claw_button).luck(freezing);
    EXPECT_TRUE(game.command(guard_button).wait_for(claw_button).shows("stat_icy_pic0"));
}

} // namespace
} // namespace quillmoor
