// All that lasts for one battle and no longer: the enemy, both sides' ailments, and what the dragon's items have given
// it. Each battle makes its own, so nothing is carried into the next.
#pragma once

#include "battle/ailments.h"
#include "core/dragon.h"
#include "core/records.h"
#include "world/enemy.h"

#include <map>

namespace quillmoor {

enum class side { dragon, enemy };

constexpr side opponent(side of) {
    return of == side::dragon ? side::enemy : side::dragon;
}

/// The amount of each boost, guard and cure in force, by its kind of item.
using buff_amounts = std::map<item_kind, int>;

struct battle_state {
    battle_state(const enemy_state& met, const skill_effects& skills);

    enemy_state foe;
    ailments dragon_ailments;
    ailments enemy_ailments;
    buff_amounts buffs;

    ailments& ailments_of(side who) { return who == side::dragon ? dragon_ailments : enemy_ailments; }
    double damage_add() const { return buff(item_kind::attack_boost); }
    double damage_less() const { return buff(item_kind::damage_guard); }

private:
    int buff(item_kind kind) const { return buffs.contains(kind) ? buffs.at(kind) : 0; }
};

/// A buff replaces the last of its kind, even a stronger one. The unit is the caller's to take.
void item_effect(const dragon_item& item, dragon_state& dragon, battle_state& battle);

} // namespace quillmoor
