/*
 * Plays the lottery from choosing a price to the opened board and back. Payment is taken when the
 * board appears, the prize is granted when the poked cell opens, and the other cells open later
 * for show. The tests check the save at these moments, and steer prizes by fixing the luck before
 * the board is dealt.
 */
#include "park/park_visit.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view closed_cell = "poke_cover_pic0";
constexpr std::string_view open_cell = "poke_cover_pic1";
constexpr std::string_view refusal_box = "message_box_win_pic0";

TEST(lottery, the_last_price_tapped_is_paid_and_saved_and_quitting_before_the_poke_forfeits_it) {
    park_visit game{lottery_button, owning(0, 20)};
    // With no price chosen, the button opens no board.
    EXPECT_FALSE(game.tap("ok_pic0").shows(closed_cell));
    game.tap("pokepokecost_500_pic0").tap("pokepokecost_20_pic0");
    EXPECT_EQ(game.box_of("pokepokecost_cover_pic0"), game.box_of("pokepokecost_20_pic0"));

    EXPECT_EQ(game.tap("ok_pic0").boxes_of(closed_cell).size(), 35U);
    // The relaunch comes before any poke: the 20 coins are gone and nothing was won.
    const game_state after = game.relaunch().saved();
    EXPECT_EQ(after.purse.devilcoin_num.value(), 0);
    EXPECT_EQ(after.owned, inventory{});
}

TEST(lottery, after_a_refusal_the_price_must_be_chosen_again) {
    park_visit game{lottery_button, owning(0, 199)};
    EXPECT_THAT(game.tap("pokepokecost_200_pic0").tap("ok_pic0").texts(), ElementsAre("×199", " < 200"));
    // The refusal also dropped the chosen price, so this press closes the box without raising a
    // new one.
    EXPECT_FALSE(game.tap("ok_pic0").shows(refusal_box));
    EXPECT_TRUE(game.tap("pokepokecost_200_pic0").tap("ok_pic0").shows(refusal_box));
    EXPECT_EQ(game.wait(2s).saved().purse.devilcoin_num.value(), 199);
}

TEST(lottery, only_the_first_cell_poked_is_won_and_it_is_saved_as_it_is_shown) {
    park_visit game{lottery_button, owning(0, 5000)};
    // A skill in the first cell, and items in all the others.
    game.luck(0.99).draws({0.01}).tap("pokepokecost_5000_pic0").tap("ok_pic0").sounds();
    // The second poke, on the last of the 35 cells, must be ignored. Waiting 999 ms and then 1 ms
    // pins the opening to exactly one second after the first poke.
    game.tap(closed_cell, 0).tap(closed_cell, 34).wait(999ms);
    EXPECT_FALSE(game.shows(open_cell));

    EXPECT_THAT(game.wait(1ms).sounds(), ElementsAre("race_dragon_end_sud"));
    EXPECT_THAT(game.boxes_of(open_cell), ElementsAre(rect{5, 10, 152, 56}));
    const inventory owned = game.saved().owned;
    ASSERT_EQ(owned.skills.size(), 1U);
    EXPECT_THAT(game.texts(), ElementsAre("L" + std::to_string(owned.skills.front().lv), "1"));

    EXPECT_EQ(game.tap(closed_cell).wait(3s).boxes_of(open_cell).size(), 35U);
    EXPECT_EQ(game.box_of("poke_cover_pic1_red"), game.box_of(open_cell, 0));
    // Showing the other 34 cells must add nothing to what was already saved.
    EXPECT_EQ(game.wait(2s).saved().owned, owned);
    EXPECT_THAT(owned.item, IsEmpty());
}

TEST(lottery, a_tap_on_the_open_board_leads_back_to_the_prices_and_to_a_fresh_board) {
    park_visit game{lottery_button};
    // A draw of 0.3 yields equipment on both boards played here. The price of 50 leaves 150 of the
    // 200 coins.
    game.luck(0.3).tap("pokepokecost_50_pic0").tap("ok_pic0").tap(closed_cell, 17).wait(4s).tap(open_cell, 7);
    EXPECT_THAT(game.texts(), ElementsAre("×150"));
    EXPECT_FALSE(game.tap("ok_pic0").shows("pokepokecost_cover_pic0"));

    game.tap("pokepokecost_20_pic0").tap("ok_pic0");
    EXPECT_FALSE(game.shows("poke_cover_pic1_red"));
    EXPECT_THAT(game.tap(closed_cell, 3).wait(1s).texts(), Contains("1★"));
    // One piece from each of the two boards.
    EXPECT_EQ(game.saved().owned.equ.size(), 2U);
}

} // namespace
} // namespace quillmoor
