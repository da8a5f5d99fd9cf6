/*
 * Follows skill cards between the list and the slots, and checks what equipping, removing and
 * recycling do to the stats, the coins and the save. The tests tap the first row again and again:
 * a stack whose last copy leaves the list makes way for the next, so the order and number of cards
 * given decide which one is handled. The last test also uses this to walk through the whole
 * catalogue.
 */
#include "menus/fixtures.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;

constexpr std::string_view row = "skills_pic1";
constexpr std::string_view slot = "skills_pic0";
/// Max HP + 10 %, of level 4.
constexpr int titan_body = 68;

TEST(skill_page, a_card_works_while_it_is_equipped_and_goes_to_the_end_of_the_list_when_removed) {
    game_state state = past_the_tutorial();
    give_skills(state, {69, 1});
    on_page game{skill_button, state};

    // Both maxima start at 400, so 480 appears just because card 69 is in effect.
    EXPECT_THAT(game.tap(row).tap("eq_pic0").tap("return_arrow_pic").texts(), Contains("480"));
    EXPECT_THAT(counts(game.wait(2s).saved().owned.skills), ElementsAre(Pair(1, 1)));

    game.tap(skill_button).tap(slot).tap("uneq_pic0").wait(2s);
    EXPECT_THAT(game.texts(), Contains("400/400"));
    // Card 69 was ahead of card 1 at the start and now follows it.
    EXPECT_THAT(counts(game.saved().owned.skills), ElementsAre(Pair(1, 1), Pair(69, 1)));
}

TEST(skill_page, a_second_copy_is_refused_with_a_message_and_a_sixth_card_without_one) {
    game_state state = past_the_tutorial();
    give_skills(state, {1, 2, 3, 4, 5, 5, 6});
    on_page game{skill_button, state};
    // Five rounds equip cards 1 to 5 from the top row. The spare copy of 5 then heads the list,
    // with 6 below it.
    for (int filled = 0; filled < 5; ++filled) {
        EXPECT_FALSE(game.tap(row).tap("eq_pic0").shows("message_box_win_pic0"));
    }
    EXPECT_THAT(game.tap(row).tap("eq_pic0").texts(), Contains(strings_in("en").text_skills_repeat));
    // Row 1 is card 6, which no slot holds yet; it is turned away because all five slots are full,
    // and without a message.
    EXPECT_FALSE(game.tap(row, 1).tap("eq_pic0").shows("message_box_win_pic0"));
    EXPECT_THAT(counts(game.wait(2s).saved().owned.skills), ElementsAre(Pair(5, 1), Pair(6, 1)));
}

TEST(skill_page, recycling_pays_ten_times_the_level_and_an_equipped_card_takes_its_effect_with_it) {
    game_state state = past_the_tutorial();
    give_skills(state, {titan_body, titan_body, titan_body});
    // One of the three copies moves to a slot, raising max HP from 400 to 440 and making room for
    // the 430 set next.
    state.owned.equip_skill(0);
    state.dragon.nowhp.set(430);
    on_page game{skill_button, state};

    EXPECT_THAT(game.tap(row).tap("recy_pic0").texts(), IsSupersetOf({"+40", "×240"}));
    // Level 4 pays 40 again. With the card gone the maximum falls back to 400, and the current 430
    // is cut down to it.
    EXPECT_THAT(game.tap(slot).tap("recy_pic0").texts(), IsSupersetOf({"+40", "×280", "400/400"}));
    EXPECT_EQ(game.saved().owned.skills_equed, skill_slots{});
    EXPECT_THAT(counts(game.saved().owned.skills), ElementsAre(Pair(titan_body, 1)));
}

TEST(skill_page, every_name_fits_its_row_and_a_slot_and_every_description_its_panel_in_every_language) {
    for (const language& lang : languages) {
        const catalogue known{strings_in(lang.code)};
        game_state state = past_the_tutorial();
        for (const dragon_skills& entry : known.skills_list()) {
            state.owned.gain_skill(entry);
            state.owned.skills.back().num.set(99);
        }
        on_page game{skill_button, state, std::string{lang.code}};
        for (const dragon_skills& entry : known.skills_list()) {
            choose_and_pull_up(game, entry.namee);
            EXPECT_THAT(game.texts(), Contains(entry.dsc));
            EXPECT_THAT(game.misfits(), IsEmpty()) << lang.code;
        }

        // Recycling each card from its slot brings the next to the top of the list.
        for (dragon_skills& stack : state.owned.skills) {
            stack.num.set(1);
        }
        // The last card needs a second copy for the refusal at the end.
        state.owned.skills.back().num.set(2);
        on_page again{skill_button, state, std::string{lang.code}};
        // Equipping takes the sole copy off the list, and recycling it from the slot frees that
        // slot for the next card. The loop stops before the last stack.
        for (std::size_t left = state.owned.skills.size(); left > 1; --left) {
            EXPECT_THAT(again.tap(row).tap("eq_pic0").misfits(), IsEmpty()) << lang.code;
            again.tap(slot).tap("recy_pic0");
        }
        // The first copy fills the slot and the second is refused as a repeat, so that message is
        // measured in each language too.
        EXPECT_THAT(again.tap(row).tap("eq_pic0").tap(row).tap("eq_pic0").misfits(), IsEmpty()) << lang.code;
        EXPECT_TRUE(again.shows("message_box_win_pic0"));
    }
}

} // namespace
} // namespace quillmoor
