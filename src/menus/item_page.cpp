/*
 * Lists the carried items and lets the player use or recycle one unit at a time. Both buttons hold
 * the chosen row's index, and both actions end in a rebuild that discards them.
 */
#include "menus/item_page.h"

#include "core/potions.h"
#include "menus/appraisal.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr point list_place{170, 90};

} // namespace

item_page::item_page(const screen_kit& kit, const belongings& records)
    : list_page(kit, records,
                {.style = item_list_style,
                 .list_place = list_place,
                 .detail_place = list_place + point{item_list_style.width + 10, 0}}) {
    // Rows that are dragged up go out of sight before they reach the bars and the counters.
    window.fill(stage_area.moved({0, list_place.y - 3}), 0);
    list.mask = &window;
    list.chosen.add(this, &item_page::choose_item);
}

void item_page::build() {
    detail.clear();
    list.build(owned.item);
}

void item_page::choose_item(std::size_t item_c) {
    const rect panel = describe_entry("item_detail_pic0", owned.item.at(item_c).dsc);
    offer_under(
        panel, "use_pic0", [this, item_c] { item_use(item_c); }, [this, item_c] { recy_act_item(item_c); });
}

void item_page::item_use(std::size_t item_c) {
    if (const dragon_item& stack = owned.item.at(item_c); is_potion(stack.sortt)) {
        // stack refers into the inventory, so the potion is drunk before take_item can alter or
        // remove its entry.
        drink_potion(dragon, stack);
        owned.take_item(item_c);
        sounds.play_effect(recover_sound);
        status.hp_adj();
        status.mp_adj();
    } else {
        refuse("message_box_item_pic0", {150, 200}).say(strings.newbie42);
    }
    // Also reached after a refusal. It drops the choice but leaves the refusal box, which
    // list_page keeps in a separate container.
    build();
}

void item_page::recy_act_item(std::size_t item_c) {
    // Priced first, since the entry may be gone after take_item.
    const int coins = recycling_price(owned.item.at(item_c));
    owned.take_item(item_c);
    pay_for_recycling(coins);
}

} // namespace quillmoor
