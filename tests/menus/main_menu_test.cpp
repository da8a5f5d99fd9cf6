/*
 * Checks what the menu pages share: how they open and close, what they leave on the stage, and
 * what happens when the walking dragon reaches a place while a page is open. The table of pages
 * drives most tests, so a page added there is covered by them as long as its choice brings up its
 * action. Comparisons rest on sorted lists of picture names taken before and after a step.
 */
#include "menus/fixtures.h"
#include "support/arrive_at.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct page {
    std::string_view button;
    // True for pages on which menu_up_pic stays visible; the fitting test checks it against this
    // flag.
    bool beside_status_panel;
    /// Tapping the first brings up the second.
    std::string_view choice;
    std::string_view action;
};

constexpr std::array pages{
    page{growth_button, true, "feed_pic", "ok_pic0"},      page{equipment_button, true, "equ_pic", "eq_pic0"},
    page{items_button, false, "item_num_pic", "use_pic0"}, page{skill_button, false, "skills_pic1", "eq_pic0"},
    page{sound_button, true, "voice_block", "arrow_pic0"},
};

// Without a piece, an item and a card, the equipment, item and skill pages would have no choice to
// tap, and the tests over all pages could not go on.
game_state with_one_of_each() {
    game_state state = past_the_tutorial();
    state.owned.equ = {piece_for(body_part::claw, 1)};
    give_item(state, 1);
    give_skills(state, {1});
    return state;
}

/// A game whose dragon has just set out for a place a few steps below it.
class walking_to : public test_game {
public:
    // The dragon starts distence above the place. After the trace button it stands at 390, 210 on
    // the screen, so a tap distence below that point sends it straight to its goal. The walk is
    // still under way when the constructor returns, which lets a test open a page first.
    explicit walking_to(map_place place)
        : test_game(with_dragon_at(position_of(place, {}) - point{0, distence}, with_one_of_each())) {
        constexpr point traced_dragon{390, 210};
        tap("trace_pic0").tap("gogopic").tap(traced_dragon + point{0, distence});
    }
};

/// Whatever is on the stage, seen or covered, in no particular order.
std::vector<std::string> pictures_on_stage(test_game& game) {
    std::vector<std::string> names;
    for (const stage_entry& entry : entries_of(game.app().stage.visible_scene())) {
        names.push_back(entry.asset);
    }
    // Sorting removes the drawing order from comparisons but keeps duplicates, so two equal lists
    // also agree on how often each picture occurs.
    std::ranges::sort(names);
    return names;
}

TEST(main_menu, every_page_fits_in_every_language_and_leaves_the_stage_as_it_found_it) {
    for (const language& lang : languages) {
        test_game game{with_one_of_each(), std::string{lang.code}};
        const auto on_the_map = pictures_on_stage(game);
        const auto in_the_menu = pictures_on_stage(game.tap("menu_pic"));
        EXPECT_FALSE(game.shows("gogopic"));
        for (const page& each : pages) {
            const auto fresh_page = pictures_on_stage(game.tap(each.button));
            EXPECT_EQ(game.shows("menu_up_pic"), each.beside_status_panel) << each.button;
            EXPECT_TRUE(game.tap(each.choice).shows(each.action));
            EXPECT_THAT(game.misfits(), IsEmpty()) << lang.code;
            EXPECT_EQ(pictures_on_stage(game.tap("return_arrow_pic")), in_the_menu);
            // A choice that survived closing would leave its action button or details on the stage
            // and make this list differ from the first one.
            EXPECT_EQ(pictures_on_stage(game.tap(each.button)), fresh_page) << "the choice is forgotten";
            game.tap("return_arrow_pic");
        }
        EXPECT_EQ(pictures_on_stage(game.tap("return_arrow_pic")), on_the_map);
    }
}

TEST(main_menu, walking_into_a_building_closes_any_page_even_under_a_finger) {
    for (const page& each : pages) {
        walking_to game{building::blacksmith};
        game.tap("menu_pic").tap(each.button).tap(each.choice);
        // The place is looked up before the press, because the button is gone once the dragon
        // arrives. The finger then stays down for the three seconds in which the page closes, and
        // is lifted over a spot where the button used to be.
        const point action = game.place_of(each.action);
        game.app().stage.press(action);
        EXPECT_EQ(game.wait(3s).music(), "weapon_sud");
        game.app().stage.release(action);

        EXPECT_THAT(pictures_on_stage(game), Contains("change_map_pic0")) << each.button;
        EXPECT_THAT(pictures_on_stage(game), Contains(each.action).Times(0));
        // Had the release still counted, an item could have been used or a card equipped, and the
        // belongings would no longer equal the starting set.
        EXPECT_EQ(game.wait(2s).saved().owned, with_one_of_each().owned);
    }
}

TEST(main_menu, the_counters_and_both_bars_keep_their_places_on_every_page) {
    test_game game{with_one_of_each()};
    const auto places = [&] {
        return std::vector{game.box_of("ap_pic0"), game.box_of("devil_power_pic0"), game.box_of("devilcoin_pic0"),
                           game.box_of("hp2"), game.box_of("mp2")};
    };
    // Taken on the map before the menu opens, as the measure for every page.
    const auto on_the_map = places();
    game.tap("menu_pic");
    for (const page& each : pages) {
        game.tap(each.button);
        EXPECT_EQ(places(), on_the_map) << each.button;
        game.tap("return_arrow_pic");
    }
}

TEST(main_menu, a_battle_closes_the_page_and_gives_back_the_bars_and_counters) {
    walking_to game{1};
    // The page and the card are opened during the walk; the wait gives the dragon time to arrive
    // before the attack button is tapped.
    game.tap("menu_pic").tap(skill_button).tap("skills_pic1").wait(3s).tap("attack_pic0");
    const auto left = pictures_on_stage(game);
    EXPECT_THAT(left, Contains("skills_detail_pic0").Times(0));
    EXPECT_THAT(left, testing::IsSupersetOf({"menu_pic", "ap_pic0", "mp2"}));
}

TEST(main_menu, the_trace_button_stays_in_reach_on_every_page) {
    for (const page& each : pages) {
        SCOPED_TRACE(each.button);
        test_game game{with_dragon_at({0, 0})};
        game.tap("menu_pic").tap(each.button).tap("trace_pic0");
        // With the dragon at the map's origin, centring on it puts the background's own corner at
        // 390, 210 within the world area.
        EXPECT_EQ(game.box_of("background").corner(), (world_area.corner() + point{390, 210}));
    }
}

TEST(park_notice, comes_up_each_time_the_menu_is_left_until_it_is_tapped_away) {
    for (const language& lang : languages) {
        game_state state = past_the_tutorial();
        state.progress.backup10 = false;
        test_game game{state, std::string{lang.code}};
        EXPECT_FALSE(game.tap("menu_pic").shows("new_po_pic0"));
        EXPECT_TRUE(game.tap("return_arrow_pic").shows("new_po_pic0"));
        EXPECT_THAT(game.misfits(), IsEmpty());

        // The first launch left the notice untapped, so it must come up again after this relaunch,
        // or there would be nothing to tap. The next relaunch follows the tap and must stay free
        // of it.
        EXPECT_FALSE(game.relaunch().tap("menu_pic").tap("return_arrow_pic").tap("new_po_pic0").shows("new_po_pic0"));
        EXPECT_FALSE(game.wait(2s).relaunch().tap("menu_pic").tap("return_arrow_pic").shows("new_po_pic0"));
    }
}

} // namespace
} // namespace quillmoor
