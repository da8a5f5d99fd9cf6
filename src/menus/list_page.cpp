/*
 * Supplies the detail panel, action buttons, recycling payment and refusal box that the list pages
 * share. Description and buttons live in one container, so clearing it removes them together,
 * while a refusal has its own and survives a rebuild.
 */
#include "menus/list_page.h"

#include "core/numbers.h"

namespace quillmoor {

list_page::list_page(const screen_kit& kit, const belongings& records, const layout& places)
    : menu_page(kit), owned(records.owned), dragon(records.dragon), list(stage, places.style), purse(records.purse) {
    attach(list, places.list_place);
    attach(detail, places.detail_place);
}

void list_page::open() {
    // build does not touch the refusal box, so one left from an earlier visit is removed here.
    end_refusal();
    build();
}

rect list_page::describe_entry(std::string_view panel_picture, const std::string& dsc) {
    detail.clear();
    auto& panel = detail.make<message_box>({0, 0}, stage, panel_picture);
    panel.say(dsc);
    return {.width = panel.width(), .height = panel.height()};
}

picture& list_page::offer(std::string_view button, point place, std::function<void()> act) {
    auto& made = detail.make<picture>(place, stage, button);
    made.tapped.add(std::move(act));
    return made;
}

void list_page::offer_under(const rect& panel, std::string_view button, std::function<void()> act,
                            std::function<void()> recycle) {
    picture& first = offer(button, {0, panel.bottom() + button_gap}, std::move(act));
    // Centred only once made, because the width comes from the picture: a button 80 wide under a
    // panel of 200 gets x 60.
    first.position.x = (panel.width - first.width()) / 2;
    offer("recy_pic0", first.position + point{0, first.height() + button_gap}, std::move(recycle));
}

void list_page::pay_for_recycling(int coins) {
    purse.devilcoin_num.gain(coins);
    status.text_forrmat_set();
    // Must come before the reward is drawn, because build empties the detail panel.
    build();
    detail.make<picture>({0, 0}, stage, "message_box_recy_pic0");
    detail.make<picture>({5, 5}, stage, "recy_coin_pic0");
    detail.make<text_field>({50, 10}, stage, textfo, text_frame{}, "+" + decimal(coins));
}

message_box& list_page::refuse(std::string_view box_picture, point place) {
    stage.pressed.once(this, &list_page::end_refusal);
    attach(refusal);
    return refusal.make<message_box>(place, stage, box_picture);
}

} // namespace quillmoor
