// The dragon's items, opened over the battle: choose a stack to read what it does, then use it or cancel.
#pragma once

#include "core/records.h"
#include "platform/display/shape.h"
#include "ui/boxes.h"
#include "ui/list_panel.h"
#include "ui/screen_kit.h"

#include <cstddef>
#include <vector>

namespace quillmoor {

class battle_item_list : screen_kit {
public:
    battle_item_list(const screen_kit& kit, container& battle_layer, const std::vector<dragon_item>& stacks);

    /// The list has closed by the time either is raised. The first comes with the stack's index.
    event<std::size_t> used;
    event<> cancelled;

    void open();

private:
    void choose_battleitem(std::size_t index);
    void battleitem_use();
    void battleitem_cancel();

    container& layer;
    const std::vector<dragon_item>& item;
    std::size_t item_c = 0;

    container page;
    shape window;
    list_panel list;
    message_box item_detail_mc{stage, "item_detail_pic0"};
    picture use_mc{stage, "use_pic0"};
    picture cancel_mc2{stage, "cancel_pic1"};
};

} // namespace quillmoor
