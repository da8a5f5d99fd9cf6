/*
 * Shows the equipped skills as slots beside a list of the cards in hand, and lets the player
 * equip, unequip or recycle them. A choice in either place describes the card and offers buttons
 * whose handlers carry the index of that row or slot. The handlers change the records first, then
 * derive dragon.skills from the slots where these have changed, and then redraw or pay.
 */
#include "menus/skill_page.h"

#include "menus/appraisal.h"
#include "ui/record_views.h"

#include <utility>

namespace quillmoor {
namespace {

constexpr list_style skill_list_style{.width = 300, .rows_in_view = 8, .cover = "skills_pic1", .name_indent = 50};
constexpr std::string_view detail_picture = "skills_detail_pic0";

} // namespace

skill_page::skill_page(const screen_kit& kit, const belongings& records)
    : slot_page(kit, records,
                {.style = skill_list_style, .list_place = {262, list_top}, .detail_place = {580, detail_top}},
                {.plate = "skills_page_pic0",
                 .plate_place = {0, 0},
                 .column_place = {5, 7},
                 .pitch = 61,
                 .frame = "skills_po_pic0",
                 .cover = "skills_pic0",
                 .icon_x = 6,
                 .name_width = 190}) {
    list.chosen.add(this, &skill_page::choose_skills);
    slot_chosen.add(this, &skill_page::choose_skills_equed);
}

void skill_page::build() {
    detail.clear();
    list.build(owned.skills);
    column.clear();
    // An empty slot is given a blank row. As that has no name, make_slot draws the frame alone and
    // the slot can't be chosen.
    for (std::size_t slot = 0; const auto& card : owned.skills_equed) {
        make_slot(slot++, card ? row_of(*card) : list_row{});
    }
}

void skill_page::choose_skills(std::size_t skills_c) {
    const rect panel = describe_entry(detail_picture, owned.skills.at(skills_c).dsc);
    const point middle{panel.centre().x, panel.bottom() + button_gap};
    picture& eq_mc = offer("eq_pic0", middle, [this, skills_c] { equskills_ok(skills_c); });
    // Both buttons are offered at the same point. Moving this one left by its own width puts the
    // pair side by side, meeting at the panel's centre.
    eq_mc.position.x -= eq_mc.width();
    offer("recy_pic0", middle, [this, skills_c] { recy_act_skills(skills_c); });
}

void skill_page::choose_skills_equed(std::size_t slot) {
    if (const auto& card = owned.skills_equed.at(slot)) {
        offer_under(
            describe_entry(detail_picture, card->dsc), "uneq_pic0", [this, slot] { equskills_remove(slot); },
            [this, slot] { recy_act_skills_equed(slot); });
    }
}

void skill_page::equskills_ok(std::size_t skills_c) {
    if (owned.equip_skill(skills_c) == skill_equip_result::already_equipped) {
        refuse("message_box_win_pic0", {125, 165}).proclaim(strings.text_skills_repeat);
    }
    // The effect is derived from the equipped cards, so it has to be worked out again after a
    // change to the slots.
    dragon.skills = skills_effect(owned.skills_equed);
    build();
}

void skill_page::equskills_remove(std::size_t slot) {
    owned.unequip_skill(slot);
    dragon.skills = skills_effect(owned.skills_equed);
    build();
}

void skill_page::recy_act_skills(std::size_t skills_c) {
    // The price is read while the index still refers to this card; after take_skill it may not.
    const int coins = recycling_price(owned.skills.at(skills_c));
    owned.take_skill(skills_c);
    pay_for_recycling(coins);
}

void skill_page::recy_act_skills_equed(std::size_t slot) {
    // The exchange empties the slot and hands over its card in one step, so a slot that is already
    // empty pays nothing.
    if (const auto card = std::exchange(owned.skills_equed.at(slot), std::nullopt)) {
        dragon.skills = skills_effect(owned.skills_equed);
        pay_for_recycling(recycling_price(*card));
    }
}

} // namespace quillmoor
