// The shop's second page, which sells every item of the catalogue for coins, one at a time.
#pragma once

#include "core/catalogue.h"
#include "core/inventory.h"
#include "platform/display/shape.h"
#include "town/furniture.h"
#include "ui/boxes.h"
#include "ui/list_panel.h"
#include "ui/screen_kit.h"

#include <cstddef>
#include <vector>

namespace quillmoor {

class potion_page : private screen_kit {
public:
    potion_page(const screen_kit& kit, const catalogue& known, inventory& belongings, guarded_pair& coins);

    event<> closed;

    /// Lies over the first page until its back arrow is tapped.
    void open(container& first_page);
    void close();

private:
    void choose_shop_item(std::size_t row);
    void item_buy();
    void shop_buy_end();
    void item_buy_cancel();

    const std::vector<dragon_item>& shop_item;
    inventory& owned;
    guarded_pair& devilcoin_num;
    std::size_t item_c = 0;

    backdrop page{stage, "shop_pic0"};
    counter coin_counter;
    picture arrow_big_mc2{stage, "arrow_big_pic1"};
    list_panel sp_shop_item_content;
    shape window;
    container sp_shop_item_detail;
    picture buy_mc{stage, "buy_pic0"};
    picture cancel_mc2{stage, "cancel_pic1"};
    message_box message_box_win_mc{stage, "message_box_win_pic0"};
};

} // namespace quillmoor
