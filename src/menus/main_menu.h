// The menu behind the MENU button: the status panel, the bar of five buttons, and the page that each of them opens.
#pragma once

#include "menus/equipment_page.h"
#include "menus/growth_page.h"
#include "menus/item_page.h"
#include "menus/skill_page.h"
#include "menus/volume_page.h"
#include "ui/status_panel.h"

#include <vector>

namespace quillmoor {

class main_menu {
public:
    main_menu(const screen_kit& kit, const belongings& records, volume_state& volumes);

    /// However it was closed.
    event<> closed;
    /// The player has left it by the return arrow.
    event<> left;

    void menu_in();
    /// Takes down the menu and whatever page is open. Does nothing while it is closed.
    void close();

    /// The tutorial ends on the first, and holds the rest of the bar back until then.
    display_object& growth_button() { return *menu_dragon_mc; }
    const std::vector<display_object*>& other_buttons() const { return others; }

private:
    /// What stands at the left of a page.
    enum class left_side { status_panel, nothing };

    picture& add_page(std::string_view button, menu_page& page, left_side beside);
    void open_page(menu_page& page, left_side beside);
    void close_page();
    void show_bar();
    void return_act();

    display& stage;
    /// Dims the map, whose names would otherwise show between the panels.
    picture veil{stage, "menu_veil_pic0"};
    container layer;
    status_panel spAtt;
    return_block sp_menu;
    button_strip page_buttons;
    picture* menu_dragon_mc = nullptr;
    std::vector<display_object*> others;

    growth_page growth;
    equipment_page equipment;
    item_page items;
    skill_page skills;
    volume_page voice;
    menu_page* current_page = nullptr;
};

} // namespace quillmoor
