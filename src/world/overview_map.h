// The whole world at a glance, over the stage. It shows the dragon and its target, drags sideways, and has a GO of its
// own that sends the dragon anywhere.
#pragma once

#include "ui/boxes.h"
#include "ui/screen_kit.h"
#include "world/travel.h"

namespace quillmoor {

class overview_map : screen_kit {
public:
    overview_map(const screen_kit& kit, travel& traveller);

    void open();
    /// The next tap on the overview sends the dragon there.
    void await_target() { takes_target = true; }

    container sp_map;
    picture gogo_mc_small{stage, "gogopic1"};
    picture gogo_check_mc_small{stage, "gogopic_check1"};
    return_block sp_menu_map{stage};

private:
    void gogo_mc_small_act();
    void leave_go_mode();
    void cancal_move_small();
    void move_small_monster(point on_stage);
    void move_smallmap();
    void place_markers();
    void return_act_map() { layer.detach(); }

    travel& dragon;
    bool takes_target = false;
    container layer;
    picture target_po_mc_small{stage, "target_po"};
    picture small_dragon_mc{stage, "small_dragon_pic0"};
};

} // namespace quillmoor
