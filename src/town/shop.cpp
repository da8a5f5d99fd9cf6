/*
 * Builds the shop's first page once, in the constructor, and switches it between three states:
 * browsing, confirming an exchange, and showing the result. Tapping an offer freezes the wares,
 * removes the ways out and sets the two buttons beside the row; OK tries the exchange and leaves a
 * message up until the next tap, and exchange_end restores browsing from either state. Packages go
 * to checkout, potions to their own page, and the coin counter leaves while that page is open.
 */
#include "town/shop.h"

#include "core/numbers.h"

#include <string>

namespace quillmoor {
namespace {

// Two columns, each a banner over three rows.
constexpr double packages_x = 20;
/// Any further right, and an offer would leave no room for its two buttons beside it.
constexpr double exchange_middle = 453;
constexpr double banner_y = 62;
constexpr double first_row_y = 126;
constexpr double row_pitch = 78;
constexpr double button_gap = 3;

} // namespace

// purse has to come before the members that are given its guarded pairs, which the order of
// declaration in the class ensures.
shop::shop(const screen_kit& kit, billing_client& store, const catalogue& known, inventory& owned,
           purse_state& currencies)
    : screen_kit(kit), purse(currencies), checkout(kit, store, purse.devilpower_num),
      potions(kit, known, owned, purse.devilcoin_num),
      power_counter(kit, "devil_power_pic0", textfo3, 240, [this] { return count_text(purse.devilpower_num); }),
      coin_counter(kit, "devilcoin_pic0", textfo3, 240, [this] { return count_text(purse.devilcoin_num); }) {
    sp_shop.attach(power_counter, {packages_x, 32});
    goto_shop1();
    sp_shop.attach(wares);
    lay_out_packages();
    lay_out_exchange();
    ways_out.attach(sp_menu_shop);
    ways_out.attach(arrow_big_mc, {700, 200});
    confirmation.attach(ok_mc2);
    confirmation.attach(cancel_mc2, {ok_mc2.width() + button_gap, 0});

    sp_menu_shop.arrow.tapped.add(this, &shop::return_act_shop);
    arrow_big_mc.tapped.add(this, &shop::goto_shop2);
    potions.closed.add(this, &shop::goto_shop1);
    ok_mc2.tapped.add(this, &shop::ok_mc2_act);
    cancel_mc2.tapped.add(this, &shop::exchange_end);
    // Every purchase ends on the map, even if the player came back in before the store had answered.
    checkout.dismissed.add(this, &shop::return_act_shop);
}

void shop::lay_out_packages() {
    wares.make<picture>({packages_x, banner_y}, stage, "sale_pic0");
    point place{packages_x, first_row_y};
    for (const dp_package& package : dp_packages) {
        wares.make<picture>(place, stage, std::string{package.product_id} + "_pic0").tapped.add([this, &package] {
            // Closing first lets the player go on while the store answers.
            return_act_shop();
            checkout.buy(package.product_id);
        });
        place.y += row_pitch;
    }
}

void shop::lay_out_exchange() {
    const auto make_centred = [this](const std::string& name, double y) -> picture& {
        auto& made = wares.make<picture>({exchange_middle, y}, stage, name);
        // The given x is the middle: a picture 200 wide moves left from 453 to 353.
        made.position.x -= made.width() / 2;
        return made;
    };
    make_centred("exchange_pic0", banner_y);
    double y = first_row_y + 10;
    make_centred("exchange_detail_pic0", y);
    int number = 0;
    for (const exchange_offer& each : exchange_offers) {
        // The detail picture stands at 136, so the offers come at 214 and 292.
        y += row_pitch;
        auto& row = make_centred("exchange_product" + decimal(++number) + "_pic0", y);
        row.tapped.add([this, &each, &row] { exchange_dc(each, row); });
    }
}

void shop::gotoshop() {
    sounds.change_place(music_code::shop);
    stage.attach(sp_shop);
    // Clears what an earlier visit may have left, such as an open confirmation.
    exchange_end();
    status.text_forrmat_set();
}

void shop::return_act_shop() {
    // checkout.dismissed also calls this on other screens, where the music must stay as it is.
    if (!sp_shop.attached()) {
        return;
    }
    stage.tapped.remove(this, &shop::exchange_end);
    // Raises closed, so goto_shop1 puts the coin counter back for the next visit.
    potions.close();
    sp_shop.detach();
    sounds.change_place(music_code::world_map);
}

void shop::goto_shop2() {
    coin_counter.detach();
    potions.open(sp_shop);
}

void shop::goto_shop1() {
    sp_shop.attach(coin_counter, {exchange_middle - 110, 32});
}

void shop::exchange_dc(const exchange_offer& chosen, const picture& row) {
    offer = chosen;
    wares.touchable = false;
    ways_out.detach();
    confirmation.touchable = true;
    sp_shop.attach(confirmation, row.position + point{row.width() + button_gap, 0});
}

void shop::ok_mc2_act() {
    if (try_exchange(offer, purse)) {
        status.text_forrmat_set();
        message_box_win_mc.proclaim(strings.newbie37, message_text1);
    } else {
        message_box_win_mc.proclaim("Need " + decimal(offer.dp) + " DP !", message_text1);
    }
    // OK cannot be tapped again under the message, so one confirmation pays once.
    confirmation.touchable = false;
    sp_shop.attach(message_box_win_mc, notice_place);
    stage.tapped.once(this, &shop::exchange_end);
}

/// Gives the first page back whole.
void shop::exchange_end() {
    message_box_win_mc.detach();
    confirmation.detach();
    wares.touchable = true;
    sp_shop.attach(ways_out);
}

} // namespace quillmoor
