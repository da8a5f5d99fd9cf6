// The dragon on the map: where it stands, and its trip to a target, one step each display tick.
#pragma once

#include "core/dragon.h"
#include "ui/screen_kit.h"
#include "world/geography.h"
#include "world/walking_sprite.h"

#include <optional>

namespace quillmoor {

class travel : screen_kit {
public:
    travel(const screen_kit& kit, container& map_layer, const dragon_state& player, position_state& saved_positions);

    /// After every step, the last of a trip too.
    event<> stepped;

    const display_object& sprite() const { return sp2; }
    point position() const { return sp2.position; }
    /// Nothing while the dragon stands.
    std::optional<point> target() const;

    /// A trip under way is given up where the dragon is.
    void move_monster(point to);
    void end_trip();
    /// The dragon appears there in its present form.
    void set_down(point at);

private:
    void move_monster_act();
    void put(point at);

    container& sp;
    const dragon_state& dragon;
    position_state& positions;
    walking_sprite sp2{stage, dragon.dragon_kind};
    picture target_po_mc{stage, "target_po"};
    std::optional<trip> moving;
};

} // namespace quillmoor
