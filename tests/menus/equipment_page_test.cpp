/*
 * Opens the equipment page on prepared games and acts on it by taps and drags, then checks the
 * stage and the saved game. Pieces are found by their label of stars and level, so the tests give
 * different stars to the pieces they must tell apart. Choosing a piece opens its details and
 * buttons; wearing, taking off or recycling it then changes the inventory, the dragon's totals and
 * the purse together.
 */
#include "menus/fixtures.h"

namespace quillmoor {
namespace {

using enum attribute;
using enum body_part;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The worn claw gives (5 + 3) x 20 = 160 maxhp, so 560 is the full HP of a dragon with 400 of its
// own. The second claw competes for the same slot, and the wing for one that is empty.
game_state wearing_a_claw() {
    game_state state = past_the_tutorial();
    state.owned.equ = {piece_for(claw, 1, {{maxhp, 5}, {maxhp, 3}, {vit, 4}}),
                       piece_for(claw, 2, {{maxhp, 6}, {vit, 4}, {spd, 7}}), piece_for(wing, 3)};
    state.owned.equip(0);
    state.dragon.equ = equ_bonus(state.owned.equ_equed);
    state.dragon.nowhp.set(560);
    return state;
}

struct figure {
    std::string text;
    rgb colour;
    /// The label of the status line that it stands level with.
    std::string beside;
};

// Collects the texts that lie inside the comparison panel and pairs each with the first text on
// the stage at the same height. The search cannot come back empty, as an entry at least matches
// itself. Heights are compared exactly, so a label must share the figure's y.
std::vector<figure> comparison(const test_game& game) {
    const rect panel = game.box_of("equ_detail_pic1");
    const std::vector<stage_entry> entries = game.seen();
    std::vector<figure> figures;
    for (const stage_entry& entry : entries) {
        if (entry.asset.empty() && panel.contains(entry.box)) {
            const auto label = std::ranges::find_if(
                entries, [&](const stage_entry& other) { return other.asset.empty() && other.box.y == entry.box.y; });
            figures.push_back({entry.text, entry.colour, label->text});
        }
    }
    return figures;
}

TEST(equipment_page, a_chosen_piece_shows_its_lines_and_beside_each_stat_what_it_would_change) {
    on_page game{equipment_button, wearing_a_claw()};
    EXPECT_THAT(game.tap_text("2★  L1").texts(), IsSupersetOf({"MHP +", "120", "SPD +", "7"}));
    // The new claw gives 6 x 20 = 120 against the worn 160, hence -40 in green, and 7 spd against
    // none in red. Both have 4 vit, so that stat gets no figure.
    EXPECT_THAT(comparison(game), ElementsAre(FieldsAre("-40", 0x009933, "MHP "), FieldsAre("+7", 0xFF0000, "SPD ")));
    EXPECT_THAT(comparison(game.tap_text("3★  L1")), ElementsAre(FieldsAre("+1", 0xFF0000, "STR ")));

    // This claw is the worn one. Its two maxhp lines stay apart as 100 and 60, and there is
    // nothing to compare or to put on.
    EXPECT_THAT(game.tap_text("1★  L1").texts(), IsSupersetOf({"100", "60"}));
    EXPECT_FALSE(game.shows("equ_detail_pic1"));
    EXPECT_FALSE(game.shows("eq_pic0"));
}

TEST(equipment_page, a_piece_in_the_list_or_worn_shows_the_colour_of_its_star_tier) {
    const std::pair<int, rgb> tiers[]{{3, 0xFFFFFF},  {4, 0x0066FF},  {6, 0x0066FF},  {7, 0xCCCC00},  {9, 0xCCCC00},
                                      {10, 0xCC6600}, {12, 0xCC6600}, {13, 0xCC6600}, {15, 0xCC6600}, {16, 0xFF0000}};
    game_state state = past_the_tutorial();
    for (const auto& [star, colour] : tiers) {
        // Pieces of 15 and 16 stars get parts 5 and 6, so each has a slot of its own and neither
        // replaces the other.
        state.owned.equ.push_back(piece_for(star < 15 ? claw : static_cast<body_part>(star - 10), star));
    }
    // The last piece is put on twice, first the one of 16 stars and then the one of 15. The eight
    // that remain fit in the list without scrolling, so all ten labels can be seen.
    state.owned.equip(state.owned.equ.size() - 1);
    state.owned.equip(state.owned.equ.size() - 1);
    on_page game{equipment_button, state};
    for (const auto& [star, colour] : tiers) {
        const std::string text = std::to_string(star) + "★  L1";
        EXPECT_THAT(game.seen(), Contains(AllOf(Field(&stage_entry::text, text), Field(&stage_entry::colour, colour))))
            << star;
    }
}

TEST(equipment_page, changing_what_is_worn_changes_the_stats_at_once_and_the_old_piece_goes_last) {
    on_page game{equipment_button, wearing_a_claw()};
    game.tap_text("2★  L1").tap("eq_pic0");
    // The maximum falls from 560 to 400 + 120 = 520, and the current HP is cut down with it.
    EXPECT_THAT(game.texts(), IsSupersetOf({"520/520", "17"}));
    EXPECT_EQ(game.saved().dragon.equ, (stats{.maxhp = 120, .vit = 4, .spd = 7}));

    game.tap_text("2★  L1").tap("uneq_pic0");
    EXPECT_EQ(game.saved().dragon.equ, stats{});
    // The wing was never touched and comes first; the two claws follow in the order in which they
    // were taken off.
    EXPECT_THAT(game.saved().owned.equ,
                ElementsAre(Field(&dragon_equ::star, 3), Field(&dragon_equ::star, 1), Field(&dragon_equ::star, 2)));

    EXPECT_FALSE(game.tap("equ_po_pic0").shows("recy_pic0")) << "an empty slot cannot be chosen";
}

TEST(equipment_page, recycling_pays_twice_the_quality_and_a_second_tap_takes_nothing_more) {
    on_page game{equipment_button, wearing_a_claw()};
    // The place is noted while the button is there, since the second tap goes to the same spot
    // after the piece is gone.
    const point recycle = game.tap_text("2★  L1").place_of("recy_pic0");
    EXPECT_THAT(game.tap(recycle).tap(recycle).texts(), IsSupersetOf({"+12", "×212"}));

    // This claw is worn, so recycling it must also empty its slot and take its bonus from the
    // dragon. It pays 12 again, from 212 to 224.
    game.tap_text("1★  L1").tap("recy_pic0");
    const game_state saved = game.saved();
    EXPECT_EQ(saved.purse.devilcoin_num.value(), 224);
    EXPECT_THAT(saved.owned.equ, ElementsAre(Field(&dragon_equ::star, 3)));
    EXPECT_EQ(saved.owned.equ_equed, equ_slots{});
    EXPECT_EQ(saved.dragon.equ, stats{});
}

TEST(equipment_page, the_list_moves_only_as_far_as_its_last_row_needs_and_an_action_brings_back_its_top) {
    // Eight rows fit, and each row more lets the list move by another 55.
    for (const auto& [pieces, travel] : {std::pair{8U, 0}, std::pair{9U, 55}, std::pair{10U, 110}}) {
        game_state state = past_the_tutorial();
        state.owned.equ.assign(pieces, piece_for(claw, 1));
        state.owned.equ.at(3) = piece_for(heart, 2);
        on_page game{equipment_button, state};
        const rect at_rest = game.box_of("equ_heart_pic0");

        // The drag starts in the gap below the sixth row. The heart in the fourth row serves as a
        // mark for how far the list has moved.
        const point between_two_rows{500, game.box_of("equ_pic", 5).bottom() + 1};
        EXPECT_EQ(game.drag(between_two_rows, {700, 0}).box_of("equ_heart_pic0"), at_rest.moved({0, -1.0 * travel}));
        // The tapped row lies below the heart, so recycling it leaves the heart fourth and its
        // place depends only on the scrolling.
        game.tap(between_two_rows + point{0, 20}).tap("recy_pic0");
        EXPECT_EQ(game.box_of("equ_heart_pic0"), at_rest);
    }
}

TEST(equipment_page, a_finger_that_slides_the_list_chooses_nothing_but_one_that_trembles_taps) {
    game_state state = past_the_tutorial();
    state.owned.equ.assign(12, piece_for(claw, 1));
    on_page game{equipment_button, state};
    const point row = game.place_of("equ_pic", 3);
    // The tremble of 4 has to come last: it chooses a piece, and the button would then still be
    // showing for a later case.
    for (const auto& [slide, chosen] : {std::pair{55.0, false}, std::pair{150.0, false}, std::pair{4.0, true}}) {
        // The row follows the finger, so the finger lets go on the row that it pressed.
        EXPECT_EQ(game.drag(row, row - point{0, slide}).shows("eq_pic0"), chosen) << slide;
    }
}

TEST(equipment_page, the_last_of_thousands_of_pieces_can_be_reached_and_worn) {
    game_state state = past_the_tutorial();
    state.owned.equ.assign(4999, piece_for(claw, 1));
    state.owned.equ.push_back(piece_for(heart, 20));
    on_page game{equipment_button, state};

    // With eight rows in view the list can move (5000 - 8) x 55 = 274560, so a drag of a million
    // runs past the end and must stop at the last row.
    game.drag({500, 70}, {500, -1e6});
    EXPECT_TRUE(stage_area.contains(game.box_of("equ_heart_pic0")));
    game.tap_text("20★  L1").tap("eq_pic0");
    EXPECT_EQ(game.saved().owned.equ_equed.back(), state.owned.equ.back());
    // Exactly once: the label is now at the worn slot and no longer in the list.
    EXPECT_THAT(game.texts(), Contains("20★  L1").Times(1));
    EXPECT_THAT(game.misfits(), IsEmpty());
}

} // namespace
} // namespace quillmoor
