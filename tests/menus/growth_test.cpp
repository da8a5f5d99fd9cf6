/*
 * Exercises dragon growth at two levels: one test calls grow directly with a held draw to pin down
 * the bands, while the others tap through the menu page and read the outcome from the screen texts
 * and the save. The page tests rely on the same band values, so a change of bands breaks both
 * kinds.
 */
#include "menus/fixtures.h"
#include "menus/growth.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

TEST(growth, a_roll_falls_in_its_band_at_both_ends) {
    struct outcome {
        int percent;
        double large;
        double small;
    };
    for (const auto [percent, large, small] :
         {outcome{1, 1, 0}, outcome{55, 1, 0}, outcome{56, 2, 1}, outcome{85, 2, 1}, outcome{86, 3, 2},
          outcome{96, 3, 2}, outcome{97, 5, 3}, outcome{99, 5, 3}, outcome{100, 10, 5}}) {
        dragon_state dragon;
        guarded_pair devilpower_num{1, 0};
        dice roll;
        // The draw sits in the middle of its percent, so 56 becomes 0.555 and rounding cannot push
        // it across a band's edge.
        roll.hold((percent - 0.5) / 100);
        EXPECT_EQ(grow(dragon, devilpower_num, study_act, roll),
                  (stats{.maxmp = 20 * large, .intt = large, .dex = small}))
            << percent;
    }
}

TEST(growth, each_action_rolls_its_own_three_stats_from_the_top_line_down) {
    struct action {
        std::string_view button;
        std::vector<std::string> lines;
    };
    on_page game{growth_button, past_the_tutorial()};
    for (const auto& [button, lines] : {action{"train_pic", {"MAXHP + 40", "STR + 5", "SPD + 5"}},
                                        action{"study_pic", {"MAXMP + 40", "INT + 5", "DEX + 5"}},
                                        action{"feed_pic", {"MAXHP + 40", "STR + 3", "VIT + 10"}},
                                        action{"shoot_pic", {"MAXMP + 40", "INT + 3", "DEX + 10"}},
                                        action{"race_pic", {"MAXHP + 20", "VIT + 5", "SPD + 10"}}}) {
        // Each stat line uses up one draw: 0.6, 0.975 and 0.995 land in the bands 2/1, 5/3 and
        // 10/5. Feeding thus shows MAXHP + 40 from 20 × 2, STR + 3 as the small share and VIT + 10
        // as the large one.
        game.tap("race_pic").tap(button).draws({0.6, 0.975, 0.995}).tap("ok_pic0");
        EXPECT_THAT(game.texts(), IsSupersetOf(lines)) << button;
        EXPECT_FALSE(game.shows("ok_pic0"));
    }
    // Gains add up over the five actions: max HP is 400 + 40 + 40 + 20 = 500, and max MP is 400 +
    // 40 + 40 = 480.
    EXPECT_THAT(game.texts(), IsSupersetOf({"×15", "500", "480"}));
    EXPECT_EQ(effective_stats(game.saved().dragon),
              (stats{.maxhp = 500, .maxmp = 480, .str = 18, .intt = 18, .vit = 25, .dex = 25, .spd = 25}));
}

TEST(growth, the_last_dp_is_spent_and_the_next_attempt_changes_nothing) {
    game_state state = past_the_tutorial();
    state.purse.devilpower_num.set(1);
    on_page game{growth_button, state};
    EXPECT_THAT(game.tap("feed_pic").tap("ok_pic0").texts(), Not(Contains("Need DP !")));

    const dragon_state grown = game.saved().dragon;
    EXPECT_THAT(game.tap("feed_pic").tap("ok_pic0").texts(), Contains("Need DP !"));
    EXPECT_EQ(game.saved().dragon, grown);
    EXPECT_EQ(game.saved().purse.devilpower_num.value(), 0);
}

} // namespace
} // namespace quillmoor
