/*
 * Whole battles are won at one city, and the result, the map and the scenes that follow are
 * checked as a player would see them. The starting state decides which scenes come: the helpers
 * below mark milestones as done, and a test resets the counter of the one it wants. Draws passed
 * to win fix the loot. Control then moves by taps and waits in a fixed order, result first, then
 * chest, guardian or closing scene, then prompt, while saved() shows what would survive a quit.
 */
#include "core/languages.h"
#include "support/fight_at.h"
#include "ui/text_formats.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

/// A city of level 6, worth 6 EXP.
constexpr int city = 1;
// Loaded for both spoils rolls, this lies above the bounds of every drop.
constexpr double no_drop = 0.99;
constexpr point anywhere{400, 20};

std::vector<std::string> flags_of(const test_game& game) {
    std::vector<std::string> flags;
    for (const stage_entry& entry : game.seen()) {
        if (entry.asset.ends_with("_flag_pic0")) {
            flags.push_back(entry.asset);
        }
    }
    return flags;
}

/// A dragon that wins every battle, with so many soul stones and no milestone due but those that the test sets up.
game_state veteran(int dss) {
    game_state state = overwhelming();
    state.purse.dss_num.set(dss);
    // At 3 no rating prompt is left to come, and at 10 no chest is left to open.
    state.progress.backup1 = 3;
    state.progress.backup3 = 10;
    return state;
}

/// The win over the city will be the last of the hundred, and no guardian has been announced yet.
game_state one_stone_short() {
    game_state state = veteran(99);
    state.progress.gastat.in_order.fill(capture::normal);
    // The city must be free again after the fill, because only a first capture pays a stone.
    state.progress.gastat[city] = capture::none;
    return state;
}

TEST(victory, the_result_lists_the_rewards_and_a_tap_returns_to_the_map_with_the_flag_raised) {
    fight_at game{city, veteran(0), "en", difficulty::hard};
    // The first two draws are the spoils rolls: on hard, 10 gives an item and 70 a piece. The next
    // three choose the item, the part and the quality.
    game.win({0.1, 0.7, 0.5, 0.5, 0.99});
    // The city's 6 EXP become 9 on hard. The level gained raises a maximum from 400 to 420 and
    // leaves the current value at 400.
    EXPECT_THAT(game.texts(), IsSupersetOf({"Scale 4★   L2 +1", "MP Potion L4 +1", "DSS + 1",
                                            "EXP + 9 ! LV UP ! All stats + 1 !", "400/420"}));
    EXPECT_THAT(game.seen(), Contains(AllOf(Field(&stage_entry::text, StartsWith("Scale")),
                                            Field(&stage_entry::colour, textfo_bl.colour))));
    EXPECT_EQ(game.saved().owned.equ.at(0).lv, 2);

    // The result doesn't close by itself, even after a minute.
    EXPECT_TRUE(game.wait(1min).shows("winpic"));
    game.tap(anywhere);
    EXPECT_THAT(flags_of(game), ElementsAre("blue_flag_pic0"));
    EXPECT_EQ(game.music(), "bg_sud");
    EXPECT_EQ(game.saved().purse.dss_num.value(), 1);
}

TEST(victory, quitting_over_the_result_keeps_the_capture_with_its_stone) {
    fight_at game{city, veteran(0)};
    // The relaunch comes before any tap, so the capture must have been saved while the result was
    // still showing.
    const game_state saved = game.win().relaunch().saved();
    EXPECT_EQ(saved.purse.dss_num.value(), 1);
    EXPECT_EQ(saved.progress.gastat[city], capture::normal);

    // The city is already held, so winning on hell raises its flag to red but pays no second
    // stone.
    fight_at again{city, overwhelming(saved), "en", difficulty::hell};
    EXPECT_THAT(again.win({no_drop, no_drop}).texts(), Not(Contains("DSS + 1")));
    EXPECT_THAT(flags_of(again.tap(anywhere)), ElementsAre("red_flag_pic0"));
    EXPECT_EQ(again.saved().purse.dss_num.value(), 1);
}

TEST(victory, the_tenth_stone_points_a_dragon_in_its_first_form_to_the_temple) {
    // The win adds one stone, so 8 ends at 9, one too few, and 9 ends at 10.
    EXPECT_FALSE(fight_at(city, veteran(8)).win().shows("tempo_hint_en"));
    game_state state = veteran(9);
    EXPECT_TRUE(fight_at(city, state).win().shows("tempo_hint_en"));
    state.dragon.dragon_kind = 1;
    EXPECT_FALSE(fight_at(city, state).win().shows("tempo_hint_en"));
}

TEST(chest_scene, the_devil_king_leaves_a_chest_that_pays_once_and_only_when_tapped) {
    // With two chests opened, the next comes at 23 stones, which this win reaches.
    game_state state = veteran(22);
    state.progress.backup3 = 2;
    fight_at game{city, state};
    // Reading the sounds here clears those of the battle, so the later check hears only the
    // thunder.
    game.win().tap(anywhere).sounds();
    EXPECT_FALSE(game.tap(anywhere).wait(1990ms).shows("devilking_pic0"));
    EXPECT_TRUE(game.wait(10ms).shows("devilking_pic0"));
    EXPECT_THAT(game.sounds(), ElementsAre("thouder_sud"));
    // A tap beside the chest must not open it, so the count stays at 2.
    EXPECT_EQ(game.wait(500ms).tap(anywhere).saved().progress.backup3, 2);

    // The place is kept because the same spot is tapped a second time after the chest has paid.
    const point chest = game.place_of("chest_pic0");
    EXPECT_THAT(game.tap(chest).texts(), ElementsAre(" +1000"));
    EXPECT_EQ(game.boxes_of("devilcoin_small_pic0").size(), 1);
    EXPECT_LT(game.box_of("devilcoin_small_pic0").x, game.box_of("message_box_win_pic0").x + 30);
    EXPECT_EQ(game.saved().progress.backup3, 3);
    // 200 coins at the start plus one payment of 1000 make 1200; a second payment would show 2200.
    EXPECT_THAT(game.tap(chest).texts(), Contains("×1200"));
}

TEST(guardian_scene, the_guardian_marches_into_its_city_and_is_announced_once) {
    game_state state = one_stone_short();
    // The hundredth stone would otherwise bring the closing scene too.
    state.progress.devil_first = true;
    fight_at game{city, state};
    EXPECT_TRUE(game.win().tap(anywhere).shows("city_small_pic6"));
    EXPECT_THAT(game.wait(1500ms).texts(), ElementsAre("??"));
    EXPECT_THAT(game.tap(anywhere).wait(1500ms).texts(), ElementsAre("??", "????"));
    // After 53 ticks of marching the right edge stands at 270, and one tick later the figure is
    // gone.
    EXPECT_EQ(game.wait(1500ms + 53 * display_tick).box_of("dark_mage_pic1").right(), 270);
    EXPECT_FALSE(game.wait(display_tick).shows("dark_mage_pic1"));
    EXPECT_THAT(game.wait(1500ms).texts(), ElementsAre("be careful !City Guardian arrives"));
    EXPECT_TRUE(game.tap(anywhere).shows("gogopic"));
    // backup2 now holds 6, the level of this city, and that keeps its guardian from being
    // announced again.
    EXPECT_EQ(game.saved().progress.backup2, 6);
}

TEST(closing_scene, it_follows_a_chest_of_the_same_win_and_counts_as_seen_only_at_its_arrow) {
    game_state state = one_stone_short();
    // Nine chests opened and a hundredth stone make the last chest and the closing scene due
    // together.
    state.progress.backup3 = 9;
    fight_at game{city, state};
    game.win().tap(anywhere).wait(1min).tap("chest_pic0").tap(anywhere);

    EXPECT_THAT(game.wait(2s).texts(), ElementsAre("??"));
    EXPECT_TRUE(game.tap(anywhere).wait(4s).shows("devilking_pic0"));
    EXPECT_THAT(game.wait(2s).texts(), ElementsAre("Yes! You Get Back 100 Devil Soul Stone"));
    EXPECT_THAT(game.tap(anywhere).tap(anywhere).texts(), ElementsAre(StartsWith("Now,No One")));
    // The last text is on screen, yet the scene isn't marked as seen, so a quit at this point
    // wouldn't count as having watched it.
    EXPECT_FALSE(game.saved().progress.devil_first);

    EXPECT_TRUE(game.tap("return_arrow_pic").shows("gogopic"));
    EXPECT_TRUE(game.saved().progress.devil_first);
}

TEST(rating_prompt, rating_pays_and_opens_the_store_page_while_later_only_puts_it_off) {
    // The win brings the fifth stone, where the first prompt is due.
    game_state state = veteran(4);
    state.progress.backup1 = 0;
    fight_at rated{city, state};
    rated.win().tap(anywhere).tap("ranking_pic0_en");
    EXPECT_THAT(rated.app().machine.opened_links,
                ElementsAre(testing::MatchesRegex("https://play.google.com/store/apps/details\\?id=.+")));
    // Rating pays 3 over the 20 of a new game and sets backup1 to 3, which ends the prompts;
    // putting it off only moves backup1 to 1.
    EXPECT_EQ(rated.saved().purse.devilpower_num.value(), 23);
    EXPECT_EQ(rated.saved().progress.backup1, 3);
    EXPECT_FALSE(rated.shows("ranking_pic0_en"));

    fight_at put_off{city, state};
    // The second tap lands beside the buttons and must leave the prompt open.
    put_off.win().tap(anywhere).tap(anywhere).tap("ranking_later_pic0_en");
    EXPECT_EQ(put_off.saved().purse.devilpower_num.value(), 20);
    EXPECT_EQ(put_off.saved().progress.backup1, 1);
    EXPECT_FALSE(put_off.shows("ranking_pic0_en"));
}

TEST(victory, the_fullest_result_and_every_scene_fit_in_every_language) {
    game_state state = one_stone_short();
    // Level 95 asks for 480 EXP, so 500 already ensures a level-up.
    state.dragon.dragon_lv.set(95);
    state.dragon.dragon_exp.set(500);
    state.progress.backup1 = 2;
    for (const language& lang : languages) {
        SCOPED_TRACE(lang.code);
        // Returning the same game lets a check stand at the head of a chain of taps.
        const auto fits = [](test_game& game) -> test_game& {
            EXPECT_THAT(game.misfits(), IsEmpty());
            return game;
        };
        state.progress.backup3 = 8;
        fight_at first{city, state, std::string{lang.code}, difficulty::hell, circle_monster_draw};
        // On hell 65 falls in the narrow range for a card, 61 to 66, and 80 gives a piece.
        fits(first.win({0.65, 0.8})).tap(anywhere).wait_for("chest_pic0");
        fits(first).tap("chest_pic0");
        fits(first).tap(anywhere).wait(8s);
        fits(first).tap(anywhere);
        fits(first);

        game_state later = state;
        // With chests and closing scene done, the guardian comes next; raising backup2 to 8, above
        // the city's level 6, then leaves only the prompt.
        later.progress.backup3 = 10;
        later.progress.devil_first = true;
        fits(fight_at(city, later, std::string{lang.code}).win().tap(anywhere).wait_for("check_triangle_pic0"));
        later.progress.backup2 = 8;
        fits(fight_at(city, later, std::string{lang.code}).win().tap(anywhere).wait_for(lang.picture("ranking_pic0")));
    }
}

} // namespace
} // namespace quillmoor
