// The page on which DP is spent: an action's button previews the three stats it raises, and OK rolls their gains.
#pragma once

#include "core/dragon.h"
#include "core/purse.h"
#include "menus/growth.h"
#include "menus/menu_page.h"

#include <string>

namespace quillmoor {

class growth_page : public menu_page {
public:
    growth_page(const screen_kit& kit, dragon_state& player, purse_state& currencies);

    void open() override { dialog.clear(); }

private:
    void preview(const growth_action& action);
    void grow_1(const growth_action& action);
    void show_empty_box();
    text_field& write_line(int line, std::string words);

    dragon_state& dragon;
    purse_state& purse;
    button_strip actions;
    container dialog;
};

} // namespace quillmoor
