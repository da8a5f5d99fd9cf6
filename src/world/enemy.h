// Who defends a world point: its army or monster, made stronger by the difficulty and by the player's conquests, or the
// guardian or rare enemy that stands in for it.
#pragma once

#include "core/guarded_pair.h"
#include "core/progress.h"
#include "core/stats.h"
#include "core/world_points.h"
#include "platform/dice.h"

#include <optional>

namespace quillmoor {

enum class difficulty { normal = 1, hard, hell };

/// The factor on the AP cost, the enemy and the EXP: 1, 1.5 or 2.
constexpr double battle_lv(difficulty chosen) {
    return (static_cast<int>(chosen) + 1) / 2.0;
}

/// The capture state that a win earns.
constexpr capture capture_for(difficulty chosen) {
    return static_cast<capture>(chosen);
}

double ap_cost(int point_number, difficulty chosen);

/// The enemy pictures that rules and screens single out.
inline constexpr int army_pic = 1;
inline constexpr int elite_pic = 3;
inline constexpr int circle_monster_pic = 13;

struct enemy_state {
    /// The world point fought for.
    int battle_city_num = 0;
    difficulty chosen = difficulty::normal;
    int lv = 0;
    /// Max HP, max MP and the five stats: whole numbers, but for the circle monster's SPD.
    stats stat;
    guarded_pair nowhp;
    double nowmp = 0;
    /// 1..20.
    int careerpic = army_pic;
    /// As `point_kind::gamelee`.
    int melee = 0;
    ailment_rates rates;
};

inline constexpr int max_city_lv = 8;

/// The guardian of one city level, as changes to the army that it relieves.
struct city_guardian {
    /// How many points of its level the player must hold before it comes.
    int threshold = 0;
    int hp_add = 0;
    /// Its MP is its HP and this.
    int mp_add = 0;
    /// These stats gain its level.
    by_attribute<bool> raised;
    int careerpic = 0;
    int melee = 0;
    /// A rate that is not given stays the army's.
    std::optional<ailment_rate> poison, burn, blood, icy;
};

/// By city level, 1..max_city_lv.
const city_guardian& guardian_of(int level);

/// At full HP and MP. It takes one draw, whichever the point.
enemy_state make_enemy(int point_number, difficulty chosen, const capture_states& gastat, dice& roll);

} // namespace quillmoor
