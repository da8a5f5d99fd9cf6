/*
 * Walks the dragon towards a target by one step on each tick of the loop, and keeps its saved
 * position equal to the sprite's. The tick handler stays connected while the dragon stands and
 * then does nothing.
 */
#include "world/travel.h"

namespace quillmoor {

travel::travel(const screen_kit& kit, container& map_layer, const dragon_state& player, position_state& saved_positions)
    : screen_kit(kit), sp(map_layer), dragon(player), positions(saved_positions) {
    sp.attach(sp2, {positions.dragon_x, positions.dragon_y});
    target_po_mc.touchable = false;
    loop.ticked.add(this, &travel::move_monster_act);
}

std::optional<point> travel::target() const {
    return moving ? std::optional{moving->target()} : std::nullopt;
}

void travel::move_monster(point to) {
    sp.attach(target_po_mc, to);
    sp2.monster_move(moving.emplace(position(), to).goes_right());
}

void travel::move_monster_act() {
    if (!moving) {
        return;
    }
    put(position() + moving->heading() * (dragon.move_spd + dragon.skills.move_spd));
    if (moving->ends_at(position())) {
        // Ended before stepped is raised, so listeners find no target after the last step and can
        // drop their markers.
        end_trip();
        saves.save_act();
    }
    stepped.raise();
}

void travel::end_trip() {
    moving.reset();
    sp2.stand();
    target_po_mc.detach();
}

// A trip under way is not ended here and would go on from the new place.
void travel::set_down(point at) {
    sp2.decide_dragon(dragon.dragon_kind);
    put(at);
}

void travel::put(point at) {
    sp2.position = at;
    positions.dragon_x = at.x;
    positions.dragon_y = at.y;
}

} // namespace quillmoor
