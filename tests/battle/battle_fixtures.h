// For tests of the battle: a weak city, draws of the dice for chosen rolls, and a plain duel.
#pragma once

#include "battle/battle_state.h"

namespace quillmoor {

/// An army of 500 HP whose stats are all 8: a new dragon's claw does it 21 damage before its guard.
inline constexpr int edmonton = 3;

/// The draw that makes a roll come out as `wanted`.
constexpr double face(int wanted, int sides = 100) {
    return (wanted - 0.5) / sides;
}

/// A new dragon, whose five stats are 10, against a monster whose stats are the same. Unless they are loaded, the dice
/// give 0: every roll is 1, and a damage sample is the bare difference of two stats.
struct duel {
    duel() { roll.hold(0); }

    void afflict(side who, ailment kind) {
        ailment_rates certain;
        rate_of(certain, kind).atk_rate = 200;
        battle.ailments_of(who).catch_from({certain, ailments::poisoning::lasts}, roll);
    }

    dragon_state dragon;
    battle_state battle{{.stat = {.maxhp = 100, .maxmp = 100, .str = 10, .intt = 10, .vit = 10, .dex = 10, .spd = 10},
                         .nowhp = {.a = 100},
                         .nowmp = 100,
                         .careerpic = 2,
                         .rates = {}},
                        dragon.skills};
    enemy_state& foe = battle.foe;
    dice roll;
};

} // namespace quillmoor
