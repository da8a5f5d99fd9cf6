/*
 * Fills the potion page and sells from it. Choosing a row opens a panel with price, description,
 * buy and cancel buttons, and takes the back arrow away until the choice ends; buying replaces the
 * panel with a message that the next press removes. The purchase and cancel paths both end in
 * item_buy_cancel, which brings the list and arrow back to their resting state. A row number,
 * item_c, carries the choice from the list to the purchase.
 */
#include "town/potion_page.h"

#include "core/numbers.h"
#include "town/wares.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr list_style potion_list_style{.width = 300, .rows_in_view = 6, .cover = "item_pic"};
constexpr text_frame shop_item_detail_text{.width = 250, .height = 120, .word_wrap = true, .nudge = off_the_frame};
constexpr point list_place{210, 110};

} // namespace

potion_page::potion_page(const screen_kit& kit, const catalogue& known, inventory& belongings, guarded_pair& coins)
    : screen_kit(kit), shop_item(known.item_list()), owned(belongings), devilcoin_num(coins),
      coin_counter(kit, "devilcoin_pic0", textfo3, 125, [this] { return count_text(devilcoin_num); }),
      sp_shop_item_content(stage, potion_list_style) {
    page.attach(coin_counter, {20, 32});
    page.make<picture>({list_place.x, 15}, stage, "potion_sale_pic0");
    page.make<picture>({list_place.x - 52, 200}, stage, "arrow_updown_pic0");
    page.attach(sp_shop_item_content, list_place);
    page.attach(sp_shop_item_detail, list_place + point{potion_list_style.width + 10, 0});
    // Rows that are dragged up go out of sight before they reach the banner.
    window.fill(stage_area.moved({0, list_place.y - 3}), 0);
    sp_shop_item_content.mask = &window;

    arrow_big_mc2.tapped.add(this, &potion_page::close);
    sp_shop_item_content.chosen.add(this, &potion_page::choose_shop_item);
    buy_mc.tapped.add(this, &potion_page::item_buy);
    cancel_mc2.tapped.add(this, &potion_page::item_buy_cancel);
}

void potion_page::open(container& first_page) {
    first_page.attach(page);
    // A page closed with a panel or message open has left its arrow detached; this puts it back.
    item_buy_cancel();
    sp_shop_item_content.build(shop_item.size(), [this](std::size_t row) {
        return list_row{.icon = icon_of(shop_item.at(row).sortt), .name = shop_item.at(row).namee};
    });
    // The refresh makes coin_counter read the current coins.
    status.text_forrmat_set();
}

void potion_page::close() {
    // The shop may close this page while a message waits, and the pending press would otherwise
    // run on a closed page.
    stage.pressed.remove(this, &potion_page::shop_buy_end);
    message_box_win_mc.detach();
    page.detach();
    closed.raise();
}

void potion_page::choose_shop_item(std::size_t row) {
    item_c = row;
    const dragon_item& entry = shop_item.at(item_c);
    arrow_big_mc2.detach();
    sp_shop_item_detail.clear();

    auto& panel = sp_shop_item_detail.make<message_box>({0, 0}, stage, "item_detail_pic0");
    panel.text.set_frame(shop_item_detail_text);
    const std::string price = decimal(potion_price(entry));
    panel.say(price);
    // The price is set alone first so that its width can be measured; a price 20 wide puts the
    // coin at (31, 6), over the gap of spaces written next.
    const point after_price = message_box::text_place + off_the_frame + point{panel.text.text_width() + 4, -2};
    panel.say(price + "        ，" + entry.dsc);
    panel.make<picture>(after_price, stage, "devilcoin_small_pic0");

    const double button_y = panel.height() + 5;
    sp_shop_item_detail.attach(buy_mc, {0, button_y});
    sp_shop_item_detail.attach(cancel_mc2, {panel.width() - cancel_mc2.width(), button_y});
}

void potion_page::item_buy() {
    const dragon_item& entry = shop_item.at(item_c);
    if (try_buy_potion(entry, devilcoin_num, owned)) {
        status.text_forrmat_set();
        message_box_win_mc.proclaim(strings.newbie36, message_text1);
    } else {
        message_box_win_mc.proclaim("Need " + decimal(potion_price(entry)) + " DC !", message_text1);
    }
    // The buy button goes with the panel, so one choice cannot be paid for twice.
    sp_shop_item_detail.clear();
    page.attach(message_box_win_mc, notice_place);
    stage.pressed.once(this, &potion_page::shop_buy_end);
}

void potion_page::shop_buy_end() {
    message_box_win_mc.detach();
    item_buy_cancel();
}

void potion_page::item_buy_cancel() {
    sp_shop_item_content.unmark();
    sp_shop_item_detail.clear();
    page.attach(arrow_big_mc2, {10, 200});
}

} // namespace quillmoor
