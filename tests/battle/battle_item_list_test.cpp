/*
 * Plays item turns through the battle screen: open the list, tap a row, then use the item or
 * cancel. Using one takes a unit, saves and passes the turn to the enemy, so a test that uses
 * several has to defend before it can open the list again. Buffs last over these turns but end
 * with the battle.
 */
#include "battle/battle_fixtures.h"
#include "core/fixtures.h"
#include "support/fight_at.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view row = "item_num_pic";

game_state carrying(std::initializer_list<int> numbers) {
    game_state state = past_the_tutorial();
    for (const int no : numbers) {
        state.owned.gain_item(english_catalogue().item(no));
    }
    return state;
}

TEST(battle_items, a_potion_is_saved_with_its_unit_taken_and_costs_the_turn) {
    game_state state = carrying({2, 1, 1});
    state.dragon.nowhp.set(50);
    fight_at game{edmonton, state};
    // Row 1 is tapped after row 0 to show that the later choice counts. Reading the sounds clears
    // them, so that only those of the potion are checked below.
    game.command(item_button).tap(row, 0).tap(row, 1).sounds();
    game.tap("use_pic0");

    const game_state saved = game.saved();
    EXPECT_EQ(saved.dragon.nowhp.value(), 250);
    EXPECT_EQ(saved.owned.item.at(1).num.value(), 1);
    EXPECT_THAT(game.sounds(), Contains("recover_sud"));
    EXPECT_TRUE(game.wait(1s).shows(guard_button));
}

TEST(battle_items, cancel_gives_the_turn_back_and_forgets_the_choice) {
    fight_at game{edmonton, carrying({1})};
    // The list is opened a second time because a remembered choice would show the use button at
    // once.
    game.command(item_button).tap(row).tap("cancel_pic1").wait(800ms).tap(item_button);
    EXPECT_FALSE(game.shows("use_pic0"));
    EXPECT_THAT(game.saved().owned.item, SizeIs(1));

    fight_at empty_handed{edmonton};
    EXPECT_TRUE(empty_handed.command(item_button).tap("cancel_pic1").wait(800ms).shows(claw_button));
}

TEST(battle_items, a_buff_replaces_the_last_of_its_kind_and_none_outlives_its_battle) {
    fight_at game{edmonton, carrying({41, 4, 182})};
    for (int turn = 0; turn < 3; ++turn) {
        // Row 0 serves for each turn, as a used-up item leaves the list and the next moves up.
        game.command(item_button).tap(row).tap("use_pic0");
        game.command(guard_button);
    }
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"+ 10", "+ 30%"}));
    EXPECT_EQ(game.box_of("icy_against_pic0").y, 300);
    // The claw's 21 plus the buff of 10, times 1.5 for the wrong defence, is 46.5 and shows as 47.
    // Without the buff, 31.5 shows as 32.
    EXPECT_THAT(game.command(claw_button).wait(2500ms).texts(), Contains("47"));
    game.command(flee_button).wait(1s).tap(stage_area.centre());

    game.tap("trace_pic0").tap("gogopic").tap("city_small_pic0");
    game.wait_for("attack_pic0").tap("attack_pic0").wait(3s);
    EXPECT_FALSE(game.shows("icy_against_pic0"));
    EXPECT_THAT(game.command(claw_button).wait(2500ms).texts(), Contains("32"));
}

TEST(battle_items, all_five_buffs_keep_their_places_and_their_figures_fit) {
    fight_at game{edmonton, carrying({182, 181, 165, 122, 121})};
    for (int turn = 0; turn < 5; ++turn) {
        game.command(item_button).tap(row).tap("use_pic0");
        game.command(guard_button);
    }
    EXPECT_EQ(game.box_of("damage_add_pic0").y, 250);
    // Buffs stand 50 apart from 250 down, so the fifth is at 450; with only two, this one was at
    // 300.
    EXPECT_EQ(game.box_of("icy_against_pic0").y, 450);
    EXPECT_THAT(game.misfits(), IsEmpty());
}

TEST(battle_items, a_long_list_drags_to_its_last_row_and_every_text_fits) {
    for (const language& each : languages) {
        const catalogue known{strings_in(each.code)};
        game_state state = past_the_tutorial();
        for (const int no : {161, 162, 163, 121, 122, 165, 181, 182}) {
            state.owned.gain_item(known.item(no), 99);
        }
        fight_at game{edmonton, state, std::string{each.code}};
        game.command(item_button);
        for (std::size_t index = 0; index < 7; ++index) {
            EXPECT_THAT(game.tap(row, index).misfits(), IsEmpty()) << each.code;
        }
        // The loop covers seven of the eight rows. The drag moves the list up by 300 to bring the
        // last one under the tap.
        game.drag({300, 400}, {300, 100}).tap({300, 450});
        EXPECT_THAT(game.texts(), Contains(known.item(182).dsc));
        EXPECT_THAT(game.misfits(), IsEmpty()) << each.code;
    }
}

} // namespace
} // namespace quillmoor
