/*
 * Plays the shop from the map: potions for DC, DP exchanged for DC, and the ways in and out.
 * with_money() fixes both balances before the launch, so the save shows exactly what was spent,
 * and a tap on the bare wall closes a message before the next purchase. Further cases let a
 * walking dragon open a building or a battle dialog while the shop is up, and check that no part
 * of the shop is left behind.
 */
#include "core/fixtures.h"
#include "support/arrive_at.h"

#include <algorithm>

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::SizeIs;

constexpr point bare_wall{780, 470};

game_state with_money(double dp, double dc, game_state state = past_the_tutorial()) {
    state.purse.devilpower_num.set(dp);
    state.purse.devilcoin_num.set(dc);
    return state;
}

/// Drags the potion list up by one row, as far as it goes.
void scroll_one_row(test_game& game) {
    // A row is 55 high, hence from 400 to 345.
    game.drag({300, 400}, {300, 345});
}

TEST(shop, every_potion_can_be_reached_and_bought) {
    test_game game{with_money(0, 5000)};
    game.tap("shop_btn_pic0").tap("arrow_big_pic0");
    double spent = 0;
    for (const dragon_item& entry : english_catalogue().item_list()) {
        game.tap_text(entry.namee).tap("buy_pic0").tap(bare_wall);
        // A potion costs 2 × lv²: 2 DC at level 1, 200 DC at level 10.
        spent += 2 * entry.lv * entry.lv;
        // A kind not owned before is added at the back. The check is fatal because a wrong
        // purchase would upset all that follow.
        ASSERT_EQ(game.saved().owned.item.back().no, entry.no);
        scroll_one_row(game);
    }
    EXPECT_THAT(game.saved().owned.item, SizeIs(43));
    EXPECT_EQ(game.saved().purse.devilcoin_num.value(), 5000 - spent);
}

TEST(shop, potions_stack_until_the_coins_run_out) {
    // Four coins pay for two potions at 2 DC, and the third is refused.
    test_game game{with_money(0, 4)};
    game.tap("shop_btn_pic0").tap("arrow_big_pic0").tap("item_pic").tap("buy_pic0").tap(bare_wall);
    EXPECT_THAT(game.tap("item_pic").tap("buy_pic0").texts(), IsSupersetOf({"Purchase complete!", "×0"}));
    EXPECT_THAT(game.tap(bare_wall).tap("item_pic").tap("buy_pic0").texts(), Contains("Need 2 DC !"));
    ASSERT_THAT(game.saved().owned.item, SizeIs(1));
    EXPECT_EQ(game.saved().owned.item.front().num.value(), 2);

    // An open potion dialog hides the arrow back to the first page, so it has to be cancelled
    // first.
    EXPECT_FALSE(game.tap(bare_wall).tap("item_pic").shows("arrow_big_pic1"));
    EXPECT_EQ(game.music(), "weapon_sud");
    game.tap("cancel_pic1").tap("arrow_big_pic1");
    EXPECT_TRUE(game.shows("devilcoin_pic0"));
    game.tap("return_arrow_pic");
    EXPECT_FALSE(game.shows("shop_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
}

TEST(shop, the_last_ice_cure_costs_as_much_as_the_last_burn_cure) {
    for (const double dc : {199, 200}) {
        test_game game{with_money(0, dc)};
        // Far more than the list is long, so the drag ends at its last row.
        game.tap("shop_btn_pic0").tap("arrow_big_pic0").drag({300, 400}, {300, -1e6});
        game.tap_text(english_catalogue().item(182).namee).tap("buy_pic0");
        EXPECT_THAT(game.texts(), Contains(dc < 200 ? "Need 200 DC !" : "×0")) << dc;
        EXPECT_EQ(game.saved().owned.item.size(), dc < 200 ? 0U : 1U) << dc;
    }
}

TEST(exchange, only_the_confirmed_offer_is_made_and_only_once) {
    test_game game{with_money(11, 0)};
    // The package is tapped while the offer's dialog is open, and must not be ordered.
    game.tap("shop_btn_pic0").tap("exchange_product1_pic0").tap("product_dp_package1_pic0");
    EXPECT_FALSE(game.shows("return_arrow_pic"));

    // The button's place is kept because the button is gone after the first press, and the second
    // press must land on the same spot.
    const point ok = game.tap("cancel_pic1").tap("exchange_product2_pic0").place_of("ok_pic0");
    EXPECT_THAT(game.tap(ok).texts(), IsSupersetOf({"Exchange complete!", "×1", "×1500"}));
    EXPECT_FALSE(game.tap(ok).shows("ok_pic0"));

    // Of the 11 DP, 10 went on the first exchange, and the 1 left is too little for another.
    EXPECT_THAT(game.tap("exchange_product2_pic0").tap("ok_pic0").texts(), Contains("Need 10 DP !"));
    // The second's wait is long enough for the store to answer, so a balance of 0 DP also proves
    // that the earlier tap on the package placed no order.
    game.tap(bare_wall).tap("exchange_product1_pic0").tap("ok_pic0").wait(1s);
    EXPECT_EQ(game.saved().purse.devilpower_num.value(), 0);
    // The larger offer gave 1500 and the smaller 150.
    EXPECT_EQ(game.saved().purse.devilcoin_num.value(), 1650);
}

TEST(shop, a_dragon_that_walks_into_a_building_closes_it_whatever_it_shows) {
    using taps = std::vector<std::string_view>;
    // The ways in stop at the bare shop, an offer's dialog, the answer to an exchange, a potion's
    // dialog and the answer to a purchase.
    for (const taps& way_in : {taps{}, taps{"exchange_product1_pic0"}, taps{"exchange_product1_pic0", "ok_pic0"},
                               taps{"arrow_big_pic0", "item_pic"}, taps{"arrow_big_pic0", "item_pic", "buy_pic0"}}) {
        // The forge's exit leaves the dragon a short walk above it.
        auto game = arrive_at(building::blacksmith);
        // The dragon is set walking back to the forge before the shop is opened, so it arrives
        // while the shop is up.
        game.tap("return_arrow_pic").tap("trace_pic0").tap("gogopic").tap(point{392, 330}).tap("shop_btn_pic0");
        for (const std::string_view control : way_in) {
            game.tap(control);
        }
        game.wait_for("city_weapon_house_pic0").tap("return_arrow_pic");
        EXPECT_FALSE(game.shows("shop_pic0"));

        game.tap("shop_btn_pic0");
        EXPECT_FALSE(game.shows("message_box_win_pic0"));
        // A reopened shop has to work from its first page again, with no dialog left over from
        // before.
        EXPECT_TRUE(
            game.tap("exchange_product1_pic0").tap("cancel_pic1").tap("arrow_big_pic0").shows("arrow_big_pic1"));
        EXPECT_FALSE(game.shows("message_box_win_pic0"));
    }
}

TEST(shop, a_dialog_that_opens_over_it_gives_it_back_on_cancel_and_closes_it_on_attack) {
    for (const bool attack : {false, true}) {
        // Still touching the point, the dragon is stopped again at its first step.
        auto game = arrive_at(1);
        game.tap("cancel_pic0").tap("gogopic").tap(stage_area.centre()).tap("shop_btn_pic0").wait_for("attack_pic0");
        game.tap(attack ? "attack_pic0" : "cancel_pic0");
        // This is the shop's music, so it should play on after a cancel and stop after an attack.
        EXPECT_EQ(game.music() == "weapon_sud", !attack);
        // Counted in the whole visible scene and not through shows(), which leaves out whatever a
        // full-screen picture covers and would miss a shop still open under the battle.
        EXPECT_EQ(std::ranges::count(entries_of(game.app().stage.visible_scene()), "sale_pic0", &stage_entry::asset),
                  attack ? 0 : 1);
    }
}

TEST(shop, fill_without_dp_leads_here_and_the_way_out_leads_to_the_map) {
    game_state state = with_money(0, 0);
    // Without AP the attack asks for a fill, and without DP the fill opens the shop.
    state.purse.ap_num.set(0);
    auto game = arrive_at(1, state);
    EXPECT_TRUE(game.tap("attack_pic0").tap("fill_pic0").shows("sale_pic0"));
    // The way out must not lead back to the dialog that asked for AP.
    EXPECT_FALSE(game.tap("return_arrow_pic").shows("ap_lack_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
}

TEST(shop, its_texts_fit_in_every_language) {
    for (const language& each : languages) {
        test_game game{with_money(1, 1234567), std::string{each.code}};
        EXPECT_THAT(game.tap("shop_btn_pic0").tap("product_dp_package3_pic0").wait(1s).misfits(), IsEmpty());
        EXPECT_THAT(game.tap("shop_btn_pic0").tap("exchange_product1_pic0").tap("ok_pic0").misfits(), IsEmpty());
        EXPECT_THAT(game.tap(bare_wall).tap("arrow_big_pic0").tap("item_pic").tap("buy_pic0").misfits(), IsEmpty());
        game.tap(bare_wall);
        // Rows are found by their exact text, so the names must come from a catalogue in the
        // language being played.
        const catalogue known{strings_in(each.code)};
        for (const dragon_item& entry : known.item_list()) {
            EXPECT_THAT(game.tap_text(entry.namee).misfits(), IsEmpty()) << each.code;
            scroll_one_row(game);
        }
    }
}

} // namespace
} // namespace quillmoor
