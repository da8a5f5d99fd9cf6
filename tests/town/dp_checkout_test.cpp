/*
 * Buys DP packages from a store that answers only after some game time, and checks that each order
 * is credited once, whether it fails, is cut off by a quit or is answered on another screen.
 * order() goes from the map through the shop to a package, wait() gives the store time to answer,
 * and dp_gained() reads the result from the save.
 */
#include "support/arrive_at.h"

namespace quillmoor {
namespace {

using testing::Contains;

constexpr point corner{400, 100};

// Needs the shop button in reach. Choosing a package also closes the shop, so calls can be nested,
// and the innermost order is placed first.
test_game& order(test_game& game, int package) {
    return game.tap("shop_btn_pic0").tap("product_dp_package" + std::to_string(package) + "_pic0");
}

// Measured from the DP of a default purse, so it only suits games that start with that amount.
double dp_gained(test_game& game) {
    return game.saved().purse.devilpower_num.value() - purse_state{}.devilpower_num.value();
}

TEST(dp_checkout, orders_placed_before_the_store_answers_are_each_credited_and_announced_once) {
    test_game game{past_the_tutorial()};
    order(order(order(order(game, 1), 3), 1), 2);
    EXPECT_FALSE(game.shows("shop_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");

    EXPECT_EQ(dp_gained(game.wait(1s)), 1300);
    // The messages come one at a time in the order of purchase, each tap bringing up the next;
    // together they make the 1300.
    for (const std::string dp : {"50", "1000", "50", "200"}) {
        EXPECT_THAT(game.texts(), Contains("Purchase complete! DP + " + dp));
        game.tap(corner);
    }
    EXPECT_FALSE(game.shows("message_box_shop_pic0"));
}

TEST(dp_checkout, a_failure_at_any_step_shows_its_text_and_a_second_try_credits_once) {
    for (const billing_step step :
         {billing_step::init, billing_step::purchase, billing_step::restore, billing_step::consume}) {
        test_game game{past_the_tutorial()};
        game.app().billing.fail_once(step, "No connection");
        EXPECT_THAT(order(game, 2).wait(1s).texts(), Contains("No connection"));
        EXPECT_EQ(dp_gained(game), 0);
        // A total of 200, not 400, shows that the failed order adds nothing later.
        EXPECT_EQ(dp_gained(order(game, 2).wait(1s)), 200);
    }
}

TEST(dp_checkout, after_a_quit_at_any_moment_a_purchase_is_credited_or_still_owned_but_never_both) {
    for (int ticks = 2; ticks <= 5; ++ticks) {
        test_game game{past_the_tutorial()};
        order(game, 1).wait(ticks * display_tick).relaunch();
        // Anything but an empty list means that the store still holds the purchase, and then
        // nothing may have been credited yet.
        const bool still_owned = game.app().store.read("purchases") != "[]";
        EXPECT_EQ(dp_gained(game), still_owned ? 0 : 50) << ticks;
        // A purchase still owned is what the next order credits, for 50 in all; otherwise the new
        // order adds its own 50 to the first.
        EXPECT_EQ(dp_gained(order(game, 1).wait(1s)), still_owned ? 50 : 100) << ticks;
    }
}

TEST(dp_checkout, the_press_that_closes_its_message_leaves_a_reopened_shop_properly) {
    test_game game{past_the_tutorial()};
    // The store answers during the wait, with a potion's dialog open in the reopened shop. The
    // press on the buy button then only closes the message and the shop, so no potion is bought.
    order(game, 1).tap("shop_btn_pic0").tap("arrow_big_pic0").tap("item_pic").wait(1s).tap("buy_pic0");
    EXPECT_FALSE(game.shows("shop_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
    EXPECT_TRUE(game.saved().owned.item.empty());
    EXPECT_TRUE(game.tap("shop_btn_pic0").tap("exchange_product1_pic0").shows("ok_pic0"));
}

TEST(dp_checkout, its_message_leaves_any_other_screen_as_it_was) {
    auto game = arrive_at(building::temple);
    // Sends the dragon back towards the temple it has just left, so that the temple opens after
    // the order is placed and before the message is closed.
    game.tap("return_arrow_pic").tap("trace_pic0").tap("gogopic").tap(point{392, 330});
    order(game, 1).wait_for("city_tempo_pic0").tap(corner);
    EXPECT_TRUE(game.shows("city_tempo_pic0"));
    EXPECT_EQ(game.music(), "temple_sud");
    EXPECT_EQ(dp_gained(game), 50);
}

} // namespace
} // namespace quillmoor
