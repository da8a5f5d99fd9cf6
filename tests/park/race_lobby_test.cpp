/*
 * Tests the page on which a race is prepared: the number pad for the stake, the level arrows, the
 * two medals that predict first and second place, and the refusals. The stake never reads below
 * the level's minimum here unless the player owns less. The expected texts list action points,
 * level and stake in that order, so one comparison shows that a tap changed just what it should.
 */
#include "park/park_visit.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr std::string_view refusal_box = "message_box_win_pic1";
constexpr point golden_home{180, 320};

TEST(race_lobby, the_pad_adds_subtracts_and_clears) {
    park_visit game{race_button};
    EXPECT_THAT(game.texts(), ElementsAre(":120/120", "LV 1", "AP 4"));
    // Taps add to the minimum of 4, so 4 + 50 + 1 = 55; after the switch to subtracting, 10 less
    // is 45.
    EXPECT_THAT(game.tap("num50_btn_pic0").tap("num1_btn_pic0").texts(), Contains("AP 55"));
    EXPECT_THAT(game.tap("numchange_btn_pic0").tap("num10_btn_pic0").texts(), Contains("AP 45"));
    // Adding 1000 to 45 stops at the 120 points owned.
    EXPECT_THAT(game.tap("numchange_btn_cover_pic0").tap("num1000_btn_pic0").texts(), Contains("AP 120"));
    EXPECT_THAT(game.tap("numclear_btn_pic0").texts(), Contains("AP 4"));
}

TEST(race_lobby, each_level_brings_an_entrant_and_clears_the_stake_but_the_ends_do_nothing) {
    park_visit game{race_button};
    // Level 1 is the lowest, so the down arrow does nothing and even the stake of 4 + 5 = 9
    // survives.
    EXPECT_THAT(game.tap("num5_btn_pic0").tap("arrow_pic1").texts(), ElementsAre(":120/120", "LV 1", "AP 9"));
    for (int entrant = 5; entrant <= 8; ++entrant) {
        EXPECT_FALSE(game.shows(entrant_picture(entrant)));
        EXPECT_TRUE(game.tap("arrow_pic0").shows(entrant_picture(entrant)));
    }
    // At level 5 the up arrow leaves the stake of 4 + 1 alone, whereas a real change of level
    // would have cleared it.
    EXPECT_THAT(game.tap("num1_btn_pic0").tap("arrow_pic0").texts(), ElementsAre(":120/120", "LV 5", "AP 5"));
    EXPECT_FALSE(game.tap("arrow_pic1").shows(entrant_picture(8)));
}

TEST(race_lobby, only_the_level_is_kept_for_the_next_visit) {
    park_visit game{race_button};
    game.put(golden_medal_picture, 2);
    game.tap("arrow_pic0").tap("num50_btn_pic0").tap("numchange_btn_pic0").tap("return_arrow_pic").tap(race_button);
    // Reading 5 proves two things at once: the stake went back to 4, and the pad adds again
    // although it was left subtracting.
    EXPECT_THAT(game.tap("num1_btn_pic0").texts(), ElementsAre(":120/120", "LV 2", "AP 5"));
    EXPECT_EQ(game.box_of(golden_medal_picture).corner(), golden_home);
}

TEST(race_lobby, a_medal_snaps_to_an_entrant_unless_the_other_medal_has_it) {
    park_visit game{race_button};
    game.drag(game.place_of(golden_medal_picture), {790, 470});
    EXPECT_EQ(game.box_of(golden_medal_picture).corner(), golden_home);

    game.put(silver_medal_picture, 3);
    EXPECT_EQ(game.box_of(silver_medal_picture).corner(), game.box_of(entrant_picture(3)).corner());
    game.put(golden_medal_picture, 1);
    // Silver already holds entrant 3, so gold goes home and loses entrant 1 as well; the refusal
    // below confirms that it predicts nobody.
    game.put(golden_medal_picture, 3);
    EXPECT_EQ(game.box_of(golden_medal_picture).corner(), golden_home);
    EXPECT_TRUE(game.tap("ok_pic0").shows(refusal_box));
}

TEST(race_lobby, a_medal_dropped_beside_the_entrants_stays_in_the_box_and_keeps_its_prediction) {
    park_visit game{race_button};
    game.put(golden_medal_picture, 1);
    game.put(silver_medal_picture, 2);
    // The target lies outside the box, so the medal is held at the box's corner. The race still
    // starts, which shows that gold keeps entrant 1.
    game.drag(game.place_of(golden_medal_picture), {0, 0});
    EXPECT_EQ(game.box_of(golden_medal_picture).corner(), game.box_of("race_dragon_choose_box").corner());
    EXPECT_TRUE(game.tap("ok_pic0").shows("race_path"));
}

TEST(race_lobby, a_refusal_shows_what_is_missing_and_closes_at_the_next_press) {
    park_visit game{race_button};
    // Two gold medals are the one to be placed and the one pictured in the refusal. A third would
    // mean that the second press had stacked another box.
    EXPECT_EQ(game.tap("ok_pic0").tap("ok_pic0").boxes_of(golden_medal_picture).size(), 2U);
    EXPECT_FALSE(game.tap(refusal_box).shows(refusal_box));

    game.put(golden_medal_picture, 1);
    EXPECT_EQ(game.tap("ok_pic0").boxes_of(silver_medal_picture).size(), 2U);
    EXPECT_EQ(game.boxes_of(golden_medal_picture).size(), 1U);
    EXPECT_FALSE(game.tap("return_arrow_pic").tap(race_button).shows(refusal_box));
}

TEST(race_lobby, a_player_short_of_the_minimum_cannot_race) {
    game_state state = owning(80, 0);
    // These captures raise the minimum from 4 to 90, above the 80 points owned.
    state.progress.gastat.in_order.fill(capture::normal);
    park_visit game{race_button, state};
    EXPECT_THAT(game.race(1, 2).texts(), ElementsAre(":80/120", "LV 1", "AP 90", "AP < 90!"));
    // The pad caps the stake at the 80 owned, which is still under the minimum, so the race is
    // refused again and nothing is paid.
    EXPECT_THAT(game.tap("num1_btn_pic0").tap("ok_pic0").texts(), ElementsAre(":80/120", "LV 1", "AP 80", "AP < 90!"));
    EXPECT_EQ(game.saved().purse.ap_num.value(), 80);
}

} // namespace
} // namespace quillmoor
