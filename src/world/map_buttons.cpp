/*
 * Rebuilds the map's buttons from a button_state: arrange clears the container and attaches what
 * that state allows, so nothing is carried over from the call before.
 */
#include "world/map_buttons.h"

namespace quillmoor {

map_buttons::map_buttons(display& stage)
    : trace_mc(stage, "trace_pic0"), shop_btn_mc(stage, "shop_btn_pic0"), menu_mc(stage, "menu_pic"),
      change_map_mc(stage, "change_map_pic0"), no_battle_btn_mc0(stage, "no_battle_pic0"),
      no_battle_btn_mc1(stage, "no_battle_cover_pic0"), gogo_mc(stage, "gogopic"),
      gogo_check_mc(stage, "gogopic_check") {
    arrange({});
}

void map_buttons::arrange(const button_state& state) {
    clear();
    attach(trace_mc, {10, 320});
    if (state.menu_open) {
        return;
    }
    attach(shop_btn_mc, {761, 16});
    attach(gogo_mc, {750, 430});
    if (state.ready_to_go) {
        attach(gogo_check_mc, gogo_mc.position);
        return;
    }
    attach(menu_mc, {50, 430});
    attach(change_map_mc, {650, 430});
    attach(no_battle_btn_mc0, {550, 430});
    if (state.no_battle) {
        attach(no_battle_btn_mc1, no_battle_btn_mc0.position);
    }
    // The early returns above win over this flag: it counts only with the menu closed and GO mode
    // off.
    if (state.at_blacksmith) {
        menu_mc.detach();
        gogo_mc.detach();
    }
}

} // namespace quillmoor
