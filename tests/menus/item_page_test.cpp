/*
 * Drives the item page by taps and drags: using, refusing, recycling, scrolling and fitting of
 * texts. Most checks compare three views of one action, namely the texts on screen, the sounds
 * started and the stacks in the save. Because a used-up stack leaves the list, later taps on the
 * first row reach the next item, and the order in which a test hands out its items matters.
 */
#include "menus/fixtures.h"
#include "ui/list_panel.h"

namespace quillmoor {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::Pair;

constexpr std::string_view row = "item_num_pic";

TEST(item_page, a_potion_heals_and_is_saved_as_drunk_in_the_same_moment) {
    game_state state = past_the_tutorial();
    state.dragon.nowhp.set(50);
    give_item(state, 1);
    give_item(state, 3, 5);
    on_page game{items_button, state};
    // Discards the sounds made while the page opened, so that the next reading holds just those of
    // the use.
    game.sounds();

    game.tap(row).tap("use_pic0");
    EXPECT_THAT(game.sounds(), ElementsAre("recover_sud"));
    EXPECT_THAT(game.texts(), Contains("250/400"));
    EXPECT_THAT(counts(game.saved().owned.item), ElementsAre(Pair(3, 5)));

    // The single potion is gone, so the first row is now item 3. The first heal took 50 to 250;
    // this one stops at the maximum of 400 and takes one of five.
    game.tap(row).tap("use_pic0");
    EXPECT_EQ(game.saved().dragon.nowhp.value(), 400);
    EXPECT_THAT(counts(game.saved().owned.item), ElementsAre(Pair(3, 4)));
}

TEST(item_page, a_battle_item_is_refused_until_the_next_press_which_also_acts) {
    for (const int no : {4, 5, 6, 26, 44}) {
        game_state state = past_the_tutorial();
        give_item(state, no);
        on_page game{items_button, state};
        game.sounds();

        EXPECT_THAT(game.tap(row).tap("use_pic0").wait(3s).texts(), Contains(strings_in("en").newbie42)) << no;
        EXPECT_THAT(game.sounds(), IsEmpty());
        EXPECT_THAT(counts(game.saved().owned.item), ElementsAre(Pair(no, 1)));

        // One press does two things here: it closes the message and chooses the row again, which
        // is why the use button is back.
        EXPECT_FALSE(game.tap(row).shows("message_box_item_pic0"));
        EXPECT_TRUE(game.shows("use_pic0"));
    }
}

TEST(item_page, recycling_sells_one_unit_for_twice_its_level_and_the_reward_stays_until_the_next_choice) {
    game_state state = past_the_tutorial();
    give_item(state, 182);
    give_item(state, 61, 3);
    on_page game{items_button, state};

    EXPECT_THAT(game.tap(row).tap("recy_pic0").wait(5s).texts(), IsSupersetOf({"+20", "×220"}));
    // Item 182 sold out for 20 coins on top of the starting 200, so this tap both dismisses the
    // reward and chooses item 61. Its sale adds 8, making 228.
    EXPECT_FALSE(game.tap(row).shows("message_box_recy_pic0"));
    EXPECT_THAT(game.tap("recy_pic0").texts(), IsSupersetOf({"+8", "×228"}));
    EXPECT_THAT(counts(game.saved().owned.item), ElementsAre(Pair(61, 2)));
}

TEST(item_page, rows_dragged_up_go_out_of_sight_before_they_reach_the_bars_and_counters) {
    game_state state = past_the_tutorial();
    for (const int no : {1, 2, 3, 4, 5, 6, 21, 22, 23, 24}) {
        give_item(state, no);
    }
    on_page game{items_button, state};
    const rect list_top = game.box_of(row);
    // Two row heights carry the first two rows past the top edge and leave the third where the
    // first was.
    game.drag(list_top.centre(), list_top.centre() - point{0, 2 * list_panel::row_height});

    const auto name_of = [](int no) { return english_catalogue().item(no).namee; };
    EXPECT_THAT(game.texts(), AllOf(Not(Contains(name_of(1))), Not(Contains(name_of(2))), Contains(name_of(3))));
}

TEST(item_page, every_name_and_description_fits_in_every_language) {
    for (const language& lang : languages) {
        const catalogue known{strings_in(lang.code)};
        game_state state = past_the_tutorial();
        for (const dragon_item& entry : known.item_list()) {
            state.owned.gain_item(entry, 999);
        }
        on_page game{items_button, state, std::string{lang.code}};
        for (const dragon_item& entry : known.item_list()) {
            choose_and_pull_up(game, entry.namee);
            // Finding the description proves that the tap chose this entry, so the misfit check
            // below measures the right text.
            EXPECT_THAT(game.texts(), Contains(entry.dsc));
            EXPECT_THAT(game.misfits(), IsEmpty()) << lang.code;
        }
        EXPECT_THAT(game.tap("use_pic0").misfits(), IsEmpty()) << lang.code;
    }
}

} // namespace
} // namespace quillmoor
