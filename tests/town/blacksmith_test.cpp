/*
 * Checks upgrades at two levels: try_upgrade() by itself for prices and odds, then the
 * blacksmith's screen for what the player sees and what is saved. The screen cases start in the
 * forge with chosen coins and pieces, and luck() fixes the roll before the upgrade button is
 * tapped. The expected prices all follow 2 × stars × level².
 */
#include "core/languages.h"
#include "support/arrive_at.h"
#include "town/upgrade.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Two claws with the same star and level are equal, so a test can name the surviving piece by
// value.
dragon_equ claw(int star, int lv) {
    return {.star = star,
            .attributes = {{.att = attribute::maxhp, .att_num = 3}, {.att = attribute::dex, .att_num = 4}},
            .lv = lv,
            .lv_up_num = 2};
}

arrive_at arrive_at_blacksmith(double dc, std::vector<dragon_equ> pieces, std::string_view lang = "en") {
    game_state state = past_the_tutorial();
    state.purse.devilcoin_num.set(dc);
    state.owned.equ = std::move(pieces);
    return arrive_at(building::blacksmith, state, std::string{lang});
}

TEST(upgrade, each_level_has_its_price_and_its_last_lucky_roll) {
    struct attempt {
        int lv;
        double cost;
        int last_lucky_roll;
    };
    // With three stars the price is 6 × level²: 6 × 3² = 54 and 6 × 8² = 384.
    for (const attempt& each : {attempt{1, 6, 100}, attempt{3, 54, 100}, attempt{4, 96, 90}, attempt{8, 384, 50}}) {
        const auto outcome = [&](double dc, int percent) {
            inventory owned{.equ = {claw(3, each.lv)}};
            guarded_pair coins{.a = dc};
            dice roll;
            // The half puts the draw in the middle of its percent, clear of rounding at the
            // border: 90 gives 0.895 and 91 gives 0.905.
            roll.hold((percent - 0.5) / 100);
            return try_upgrade(owned, 0, coins, roll);
        };
        // Even the luckiest roll is refused when one coin is missing.
        EXPECT_EQ(outcome(each.cost - 1, 1), upgrade_result::too_few_coins);
        EXPECT_EQ(outcome(each.cost, each.last_lucky_roll), upgrade_result::raised);
        if (each.last_lucky_roll < 100) {
            EXPECT_EQ(outcome(each.cost, each.last_lucky_roll + 1), upgrade_result::destroyed);
        }
    }
}

TEST(blacksmith, a_success_raises_every_attribute_and_the_ninth_level_is_the_last) {
    auto game = arrive_at_blacksmith(400, {claw(1, 1), claw(3, 8)});
    EXPECT_THAT(game.tap("equ_pic", 1).texts(), IsSupersetOf({"384", "Success rate 50% ", "60", "4"}));
    // The draw of 0.2 is under the 50% shown, and 400 − 384 leaves the 16 coins.
    EXPECT_THAT(game.luck(0.2).tap("lvup_pic0").texts(), IsSupersetOf({"LV +1 ", "×16", "3★  L9"}));
    EXPECT_FALSE(game.shows("lvup_pic0"));
    EXPECT_EQ(game.saved().owned.equ.at(1).lv, 9);

    // Both attributes grew by lv_up_num, 2: dexterity from 4 to 6, and health from 3 to 5, which
    // the screen shows twentyfold, as 60 and then 100.
    EXPECT_THAT(game.tap("equ_pic", 1).texts(), IsSupersetOf({"LV MAX !", "100", "6"}));
    EXPECT_FALSE(game.shows("lvup_pic0"));
}

TEST(blacksmith, a_failed_attempt_keeps_the_coins_and_destroys_the_piece) {
    auto game = arrive_at_blacksmith(200, {claw(2, 6), claw(5, 1)});
    game.luck(0.75).tap("equ_pic").tap("lvup_pic0");
    // The price, 2 × 2 × 6² = 144, is taken although the roll fails: 200 − 144 = 56.
    EXPECT_EQ(game.saved().purse.devilcoin_num.value(), 56);
    EXPECT_THAT(game.saved().owned.equ, ElementsAre(claw(5, 1)));
    // The five-star piece has moved up to first place, and its price is 2 × 5 × 1² = 10.
    EXPECT_THAT(game.tap("equ_pic").texts(), Contains("10"));
}

TEST(blacksmith, a_player_short_of_coins_is_told_the_price_and_loses_nothing) {
    auto game = arrive_at_blacksmith(143, {claw(2, 6)});
    EXPECT_THAT(game.tap("equ_pic").tap("lvup_pic0").texts(), IsSupersetOf({"Need 144", "×143"}));
    EXPECT_THAT(game.saved().owned.equ, ElementsAre(claw(2, 6)));

    game.tap("return_arrow_pic");
    EXPECT_FALSE(game.shows("city_weapon_house_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
}

TEST(blacksmith, its_texts_fit_in_every_language) {
    for (const language& each : languages) {
        // The large purse lets the attempt get past the price, and puts a long number in the coin
        // field.
        auto game = arrive_at_blacksmith(1234567, {claw(18, 3), claw(18, 8)}, each.code);
        EXPECT_THAT(game.tap("equ_pic").misfits(), IsEmpty());
        EXPECT_THAT(game.luck(0.9).tap("equ_pic", 1).tap("lvup_pic0").misfits(), IsEmpty());
    }
}

} // namespace
} // namespace quillmoor
