// The buttons over the map, and which of them show: GO mode, the main menu and the blacksmith each take some away.
#pragma once

#include "platform/display/picture.h"

namespace quillmoor {

struct button_state {
    /// GO mode: the next tap on the map is a target.
    bool ready_to_go = false;
    /// The dragon walks past every place.
    bool no_battle = false;
    bool menu_open = false;
    bool at_blacksmith = false;
};

class map_buttons : public container {
public:
    explicit map_buttons(display& stage);

    void arrange(const button_state& state);

    picture trace_mc;
    picture shop_btn_mc;
    picture menu_mc;
    picture change_map_mc;
    /// The battle switch, and the cover that lies on it while battles are off.
    picture no_battle_btn_mc0;
    picture no_battle_btn_mc1;
    /// GO, and the cancel mark that lies on it in GO mode.
    picture gogo_mc;
    picture gogo_check_mc;
};

} // namespace quillmoor
