/*
 * Shows the dragon's trip on a small map and turns taps on it into new trips. A press may start a
 * drag, while a tap counts as a target only if takes_target is set, by GO or from outside through
 * await_target. The markers are refreshed after each step of the dragon, whether or not the layer
 * is on the stage.
 */
#include "world/overview_map.h"

namespace quillmoor {

overview_map::overview_map(const screen_kit& kit, travel& traveller) : screen_kit(kit), dragon(traveller) {
    layer.make<picture>({0, 0}, stage, "black_sp");
    layer.attach(sp_map);
    layer.attach(gogo_mc_small, {750, 430});
    layer.attach(sp_menu_map);
    sp_map.make<picture>({0, 0}, stage, "small_worldmap_pic0");
    small_dragon_mc.touchable = false;
    target_po_mc_small.touchable = false;

    sp_map.pressed.add(this, &overview_map::move_smallmap);
    sp_map.tapped.add(this, &overview_map::move_small_monster);
    gogo_mc_small.tapped.add(this, &overview_map::gogo_mc_small_act);
    gogo_check_mc_small.tapped.add(this, &overview_map::cancal_move_small);
    sp_menu_map.arrow.tapped.add(this, &overview_map::return_act_map);
    dragon.stepped.add(this, &overview_map::place_markers);
}

void overview_map::open() {
    sp_map.position = {};
    sp_map.attach(small_dragon_mc);
    stage.attach(layer);
    place_markers();
}

void overview_map::gogo_mc_small_act() {
    layer.attach(gogo_check_mc_small, gogo_mc_small.position);
    sp_menu_map.detach();
    await_target();
}

void overview_map::leave_go_mode() {
    takes_target = false;
    gogo_check_mc_small.detach();
    layer.attach(sp_menu_map);
}

void overview_map::cancal_move_small() {
    leave_go_mode();
    saves.save_act();
}

void overview_map::move_small_monster(point on_stage) {
    if (takes_target) {
        leave_go_mode();
        // The local position takes the drag out: with the overview dragged 200 to the left, a tap
        // at x 300 means x 500.
        dragon.move_monster(from_overview(sp_map.to_local(on_stage)));
        place_markers();
        // Attached again even if it shows already, so that its motion starts over at the new
        // target.
        sp_map.attach(target_po_mc_small);
    }
}

void overview_map::move_smallmap() {
    // The overview slides between x 0 and the stage's width less 1163, where its right edge meets
    // the stage's.
    constexpr rect dragBound_small{0, 0, stage_area.width - overview_area.width, 0};
    if (!gogo_check_mc_small.attached()) {
        stage.start_drag(sp_map, dragBound_small);
    }
}

void overview_map::place_markers() {
    small_dragon_mc.position = to_overview(dragon.position());
    const std::optional<point> target = dragon.target();
    if (!target) {
        target_po_mc_small.detach();
        return;
    }
    target_po_mc_small.position = to_overview(*target);
    // Attaching it anew at every step would keep starting its motion over.
    if (!target_po_mc_small.attached()) {
        sp_map.attach_at_depth(target_po_mc_small, 1);
    }
}

} // namespace quillmoor
