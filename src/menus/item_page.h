// The page of items. Potions can be drunk here and anything recycled; the rest can be used only in a battle.
#pragma once

#include "menus/list_page.h"

namespace quillmoor {

class item_page : public list_page {
public:
    item_page(const screen_kit& kit, const belongings& records);

private:
    void build() override;
    void choose_item(std::size_t item_c);
    void item_use(std::size_t item_c);
    void recy_act_item(std::size_t item_c);

    shape window;
};

} // namespace quillmoor
