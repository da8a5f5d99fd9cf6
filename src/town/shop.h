// The shop, laid over the map. Its first page offers the packages of DP and changes DP into coins; the potions are a
// page further on.
#pragma once

#include "town/dp_checkout.h"
#include "town/furniture.h"
#include "town/potion_page.h"
#include "town/wares.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class shop : private screen_kit {
public:
    shop(const screen_kit& kit, billing_client& store, const catalogue& known, inventory& owned,
         purse_state& currencies);

    void gotoshop();
    /// Takes the shop down, whatever it is showing, and brings back the map's music. Does nothing if it is not open.
    void return_act_shop();

private:
    void lay_out_packages();
    void lay_out_exchange();
    void goto_shop2();
    void goto_shop1();

    void exchange_dc(const exchange_offer& chosen, const picture& row);
    void ok_mc2_act();
    void exchange_end();

    purse_state& purse;
    exchange_offer offer;
    dp_checkout checkout;
    potion_page potions;

    backdrop sp_shop{stage, "shop_pic0"};
    counter power_counter;
    counter coin_counter;
    container wares;
    container ways_out;
    return_block sp_menu_shop{stage};
    picture arrow_big_mc{stage, "arrow_big_pic0"};

    container confirmation;
    picture ok_mc2{stage, "ok_pic0"};
    picture cancel_mc2{stage, "cancel_pic1"};
    message_box message_box_win_mc{stage, "message_box_win_pic0"};
};

} // namespace quillmoor
