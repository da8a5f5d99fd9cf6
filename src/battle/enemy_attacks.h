// The enemy's attacks as they are seen and heard: a blow struck over the dragon, or a projectile that flies in from the
// right and bursts where it touches it.
#pragma once

#include "battle/combat.h"
#include "battle/enemy_looks.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class enemy_attacks : screen_kit {
public:
    enemy_attacks(const screen_kit& kit, container& battle_layer, const display_object& dragon_figure);

    /// Raised at a fixed time after the start, whether or not a projectile has arrived.
    event<attack> finished;

    void play(attack begun, const enemy_looks& looks);

private:
    /// A projectile's time counts from its first move.
    void time_flight();
    void move_hit_mc();
    void remove_enemy_act_mc();

    container& layer;
    const display_object& target;
    attack made;
    sounding_clip bome;

    /// The blow, or the projectile and then its burst.
    picture hit_mc{stage};
    timer remove_battle_mc_timer{loop, 3s};
    timer remove_battle_mc_timer_de{loop, 4s};
};

} // namespace quillmoor
