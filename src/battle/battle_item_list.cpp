/*
 * Shows the item stacks beside a detail box and turns the player's taps into one of two events.
 * Opening fills the list, a choice brings up the description with the use button, and use or
 * cancel takes the page away before telling the listener. The stacks are held by reference, so
 * each opening lists them as they are then.
 */
#include "battle/battle_item_list.h"

#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr point list_place{170, 94};
constexpr point detail_place = list_place + point{item_list_style.width + 10, 0};

} // namespace

battle_item_list::battle_item_list(const screen_kit& kit, container& battle_layer,
                                   const std::vector<dragon_item>& stacks)
    : screen_kit(kit), layer(battle_layer), item(stacks), list(stage, item_list_style) {
    // Rows that are dragged up go out of sight before they reach the bars.
    window.fill(stage_area.moved({0, list_place.y - 3}), 0);
    list.mask = &window;

    list.chosen.add(this, &battle_item_list::choose_battleitem);
    use_mc.tapped.add(this, &battle_item_list::battleitem_use);
    cancel_mc2.tapped.add(this, &battle_item_list::battleitem_cancel);
}

void battle_item_list::open() {
    // The last opening may have left its detail box and use button on the page.
    page.clear();
    list.build(item);
    page.attach(list, list_place);
    page.attach(cancel_mc2, detail_place);
    layer.attach(page);
}

void battle_item_list::choose_battleitem(std::size_t index) {
    // The use button appears only after a choice, so this index is set before it can be raised.
    item_c = index;
    item_detail_mc.say(item.at(item_c).dsc);
    page.attach(item_detail_mc, detail_place);
    const point below = detail_place + point{0, item_detail_mc.height() + 5};
    page.attach(use_mc, below);
    // Cancel moves from beside the list to the right edge of the detail box: a box 300 wide and a
    // button 80 wide give an offset of 220.
    page.attach(cancel_mc2, below + point{item_detail_mc.width() - cancel_mc2.width(), 0});
}

void battle_item_list::battleitem_use() {
    page.detach();
    used.raise(item_c);
}

void battle_item_list::battleitem_cancel() {
    page.detach();
    cancelled.raise();
}

} // namespace quillmoor
