/*
 * Runs the forge screen: a row chosen in the list brings up the piece's details, price and chance,
 * and a tap on the picture below them tries the upgrade. The choice is kept only as an index into
 * `owned.equ`, so the pieces must keep their order between choosing and tapping. Each try ends by
 * rebuilding the list and clearing the details, while the message box goes on showing the outcome.
 */
#include "town/blacksmith.h"

#include "core/numbers.h"
#include "town/upgrade.h"

namespace quillmoor {
namespace {

constexpr text_frame line_frame{.width = 300, .height = 120, .word_wrap = true, .align = text_align::centre};
/// Centres a line in the box.
constexpr double line_x = 50;
constexpr point list_place{103, 13};
constexpr point detail_place = list_place + point{205, 0};
constexpr point box_place{detail_place.x + 6, 368};

} // namespace

// The counter's function and the handlers below hold `this`, so the object must stay where it was
// built.
blacksmith::blacksmith(const screen_kit& kit, inventory& belongings, guarded_pair& coins)
    : screen_kit(kit), owned(belongings), devilcoin_num(coins),
      coin_counter(kit, "devilcoin_pic0", textfo, 300, [this] { return count_text(devilcoin_num); }) {
    sp_weapon_house.attach(sp_menu_weapon_house);
    sp_weapon_house.attach(coin_counter, box_place + point{0, -32});
    sp_weapon_house.attach(hint_mc, {510, list_place.y});
    sp_weapon_house.attach(sp_weapon_house_content, list_place);
    sp_weapon_house.attach(sp_weapon_house_detail, detail_place);
    hint_mc.proclaim(strings.newbie23, remark_frame);
    message_box_weapon_mc.attach(terms);

    sp_menu_weapon_house.arrow.tapped.add(this, &blacksmith::return_act_weapon_house);
    sp_weapon_house_content.chosen.add(this, &blacksmith::choose_equ_weapon_house);
    lvup_mc.tapped.add(this, &blacksmith::lvup_ok);
}

void blacksmith::open() {
    stage.attach(sp_weapon_house);
    // A message from an earlier visit would otherwise still be standing there.
    message_box_weapon_mc.detach();
    weapon_house();
}

void blacksmith::weapon_house() {
    sp_weapon_house_detail.clear();
    sp_weapon_house_content.build(owned.equ);
    status.text_forrmat_set();
}

void blacksmith::choose_equ_weapon_house(std::size_t row) {
    // Kept for lvup_ok, which is told no row. `at` throws if the row is past the last piece.
    equ_c = row;
    const dragon_equ& piece = owned.equ.at(equ_c);
    sp_weapon_house_detail.clear();
    const double panel_height = make_equ_details(stage, sp_weapon_house_detail, piece);
    // Returns before the upgrade picture is attached, so a piece at the top level offers nothing
    // to tap.
    if (piece.lv >= max_equ_lv) {
        tell("LV MAX !");
        return;
    }
    // Has to come before the chance is added, because it goes through `tell`, which empties
    // `terms`.
    tell_in_coins(decimal(weapon_up_cost(piece)), 12);
    terms.make<text_field>({line_x, 53}, stage, textfo, line_frame,
                           strings.newbie44 + " " + decimal(upgrade_chance(piece)) + "% ");
    sp_weapon_house_detail.attach(lvup_mc, {0, panel_height + 5});
}

void blacksmith::lvup_ok() {
    switch (try_upgrade(owned, equ_c, devilcoin_num, roll)) {
    case upgrade_result::too_few_coins:
        tell_in_coins("Need " + decimal(weapon_up_cost(owned.equ.at(equ_c))), 32);
        break;
    case upgrade_result::raised:
        tell("LV +1 ");
        break;
    case upgrade_result::destroyed:
        tell(strings.newbie43);
        break;
    }
    // Needed after every outcome, as the coins or the piece may have changed.
    weapon_house();
}

void blacksmith::tell(const std::string& words) {
    terms.clear();
    message_box_weapon_mc.proclaim(words, remark_frame);
    sp_weapon_house.attach(message_box_weapon_mc, box_place);
}

/// A coin follows the last digit.
void blacksmith::tell_in_coins(const std::string& words, double y) {
    // Goes first: it empties `terms`, which then receives both the words and the coin.
    tell("");
    // Half a coin left of the middle, so that the two are centred together.
    const double x = line_x - 20;
    // The text is centred in its frame, so its right edge is at x + (300 + its width) / 2. With x
    // at 30 and a width of 60 that is 210, and the coin stands at 216.
    const auto& line = terms.make<text_field>({x, y}, stage, textfo, line_frame, words);
    terms.make<picture>({x + (line_frame.width + line.text_width()) / 2 + 6, y}, stage, "devilcoin_weapon_pic0");
}

void blacksmith::return_act_weapon_house() {
    // Taken down before `left` is raised, so that listeners find the stage without this screen.
    sp_weapon_house.detach();
    left.raise();
}

} // namespace quillmoor
