/*
 * Shows the worn pieces as a column of slots beside a list of the others, and lets the player
 * wear, remove or recycle them. Choosing a piece fills the detail panel with buttons that hold its
 * index. Each action changes the inventory and ends in build, which redraws both sides and drops
 * those buttons, so an index is not used again after the inventory has moved on.
 */
#include "menus/equipment_page.h"

#include "core/numbers.h"
#include "menus/appraisal.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr double column_x = 220;
/// The comparison lies over the slots' left ends, so their icons stand at the right.
constexpr double icon_x = 142;

} // namespace

equipment_page::equipment_page(const screen_kit& kit, const belongings& records, const status_panel& spAtt)
    : slot_page(kit, records,
                {.style = equ_list_style,
                 .list_place = {column_x + 200, list_top},
                 .detail_place = {column_x + 395, detail_top}},
                {.plate = "equ_page_pic0",
                 .plate_place = {204, 0},
                 .column_place = {column_x, 70},
                 .pitch = 65,
                 .frame = "equ_po_pic0",
                 .cover = "equ_pic",
                 .icon_x = icon_x,
                 .name_width = 84}) {
    attach(sp_equ_compare, spAtt.position + point{spAtt.width() - 3, 60});
    list.chosen.add(this, &equipment_page::choose_equ);
    slot_chosen.add(this, &equipment_page::choose_equed);
}

void equipment_page::build() {
    // Totalled afresh from the worn set, so wearing, removing and recycling need no adjustment of
    // their own.
    dragon.equ = equ_bonus(owned.equ_equed);
    status.hp_adj();
    status.mp_adj();

    detail.clear();
    sp_equ_compare.clear();
    list.build(owned.equ);
    column.clear();
    for (std::size_t slot = 0; const auto& piece : owned.equ_equed) {
        // An empty slot shows the icon of its body part. The parts are numbered one above the
        // slots, so slot 0 takes part 1.
        make_slot(slot, piece ? row_of(*piece) : list_row{.icon = icon_of(static_cast<body_part>(slot + 1))});
        ++slot;
    }
}

void equipment_page::choose_equ(std::size_t equ_c) {
    const dragon_equ& piece = owned.equ.at(equ_c);
    offer_under(
        describe_piece(piece), "eq_pic0", [this, equ_c] { equ_ok(equ_c); }, [this, equ_c] { recy_act_equ(equ_c); });
    // Must follow describe_piece, which clears the previous comparison. A worn piece gets none.
    show_comparison(piece);
}

void equipment_page::choose_equed(std::size_t slot) {
    // A tap on an empty slot leaves the panel as it was.
    if (const auto& piece = owned.equ_equed.at(slot)) {
        offer_under(
            describe_piece(*piece), "uneq_pic0", [this, slot] { equ_remove(slot); },
            [this, slot] { recy_act_equed(slot); });
    }
}

rect equipment_page::describe_piece(const dragon_equ& piece) {
    detail.clear();
    sp_equ_compare.clear();
    const double height = make_equ_details(stage, detail, piece);
    return {.width = detail.extent().width, .height = height};
}

void equipment_page::show_comparison(const dragon_equ& piece) {
    const auto& panel = sp_equ_compare.make<picture>({0, 0}, stage, "equ_detail_pic1");
    // Each figure stands level with its stat's line in the status panel.
    const text_frame frame{.width = panel.width() - 10, .height = 30, .align = text_align::right};
    const stats change = equ_compare(owned.equ_equed, piece);
    point line{3, 10};
    for (const attribute kind : all_attributes) {
        if (change[kind] > 0) {
            sp_equ_compare.make<text_field>(line, stage, textfo_red, frame, "+" + decimal(change[kind]));
        } else if (change[kind] < 0) {
            sp_equ_compare.make<text_field>(line, stage, textfo_green, frame, decimal(change[kind]));
        }
        // Moves down even when nothing was written, which keeps each figure level with its stat.
        // Changes of 4, 0 and -2 in the first three stats put figures at y 10 and 70.
        line.y += frame.height;
    }
}

void equipment_page::equ_ok(std::size_t equ_c) {
    owned.equip(equ_c);
    build();
}

void equipment_page::equ_remove(std::size_t slot) {
    owned.unequip(slot);
    build();
}

void equipment_page::recy_act_equ(std::size_t equ_c) {
    // Read before destroy_equ removes the piece that the price depends on.
    const int coins = recycling_price(owned.equ.at(equ_c));
    owned.destroy_equ(equ_c);
    pay_for_recycling(coins);
}

void equipment_page::recy_act_equed(std::size_t slot) {
    owned.unequip(slot);
    // Relies on unequip putting the piece at the end of the list, so the last index is the one
    // just taken off.
    recy_act_equ(owned.equ.size() - 1);
}

} // namespace quillmoor
