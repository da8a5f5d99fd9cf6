// The arithmetic of an attack, for either side: what it costs, how it is met, what damage it does and whether it lands.
#pragma once

#include "battle/battle_state.h"
#include "core/dragon.h"
#include "platform/dice.h"
#include "world/enemy.h"

namespace quillmoor {

/// The dragon's are the claw, the breath and the special.
enum class attack_type { normal, magic, special };

/// Guard answers a normal attack, magic guard a magic one, and counter a special.
enum class defence { guard = 1, magic_guard, counter, flee };

struct attack {
    attack_type type = attack_type::normal;
    /// Only a normal attack can be. It meets half the defender's VIT and never misses.
    bool critical = false;
};

double mp_cost(attack_type type, double intt);
bool can_afford(const dragon_state& dragon, attack_type type);
/// The damage then falls on the attacker, with no chance of a miss.
constexpr bool is_turned_back(attack_type type, defence met_with) {
    return type == attack_type::special && met_with == defence::counter;
}

// The dragon's attack, in the order in which it draws.

bool claw_is_critical(const dragon_state& dragon, dice& roll);
/// The enemy does not guard against what the dragon's remaining MP could not pay for. Only the circle monster flees.
defence enemy_defence(const dragon_state& dragon, const enemy_state& foe, dice& roll);
/// A whole number, at least 1.
double dragon_damage(attack made, defence met_with, const dragon_state& dragon, const battle_state& battle, dice& roll);
bool dragon_hits(attack made, const dragon_state& dragon, const battle_state& battle, dice& roll);

// The enemy's attack, likewise.

/// Never one that it cannot pay for. When the dragon is low on HP, it leans to its plainer attacks.
attack_type enemy_attack_type(const dragon_state& dragon, const enemy_state& foe, dice& roll);
bool flight_succeeds(dice& roll);
/// Pays for the attack, which costs an army nothing, and rolls whether it is critical.
attack begin_enemy_attack(attack_type type, enemy_state& foe, dice& roll);
/// A whole number, at least 1.
double enemy_damage(attack made, defence met_with, const dragon_state& dragon, const battle_state& battle, dice& roll);
bool enemy_hits(attack made, const dragon_state& dragon, const battle_state& battle, dice& roll);

} // namespace quillmoor
