// The forge, where a piece that the dragon is not wearing is raised a level at a time, for coins and at a growing risk.
#pragma once

#include "core/inventory.h"
#include "town/furniture.h"
#include "ui/boxes.h"
#include "ui/record_views.h"
#include "ui/screen_kit.h"

#include <cstddef>
#include <string>

namespace quillmoor {

class blacksmith : private screen_kit {
public:
    blacksmith(const screen_kit& kit, inventory& belongings, guarded_pair& coins);

    event<> left;

    void open();

private:
    void weapon_house();
    void choose_equ_weapon_house(std::size_t row);
    void lvup_ok();
    void tell(const std::string& words);
    void tell_in_coins(const std::string& words, double y);
    void return_act_weapon_house();

    inventory& owned;
    guarded_pair& devilcoin_num;
    std::size_t equ_c = 0;

    backdrop sp_weapon_house{stage, "city_weapon_house_pic0"};
    return_block sp_menu_weapon_house{stage};
    counter coin_counter;
    message_box hint_mc{stage, "hint_pic0"};
    list_panel sp_weapon_house_content{stage, equ_list_style};
    container sp_weapon_house_detail;
    picture lvup_mc{stage, "lvup_pic0"};
    message_box message_box_weapon_mc{stage, "message_box_weapon_pic0"};
    /// The price and the chance, within the box.
    container terms;
};

} // namespace quillmoor
