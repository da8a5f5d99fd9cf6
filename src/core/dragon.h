// The dragon: its form, level and stats, what follows from them, and the tables by which it grows.
#pragma once

#include "core/guarded_pair.h"
#include "core/skill_effects.h"
#include "core/stats.h"

#include <array>
#include <optional>

namespace quillmoor {

struct form {
    /// The soul stones needed to evolve into it.
    int dss = 0;
    /// What the evolution adds to base max HP and max MP, and to each of the five other base stats.
    int hp_mp = 0;
    int stats = 0;
    double move_spd = 1;
};

/// By `dragon_kind`.
inline constexpr std::array forms{
    form{.dss = 0, .hp_mp = 0, .stats = 0, .move_spd = 1},
    form{.dss = 10, .hp_mp = 200, .stats = 10, .move_spd = 1.5},
    form{.dss = 40, .hp_mp = 400, .stats = 20, .move_spd = 2},
    form{.dss = 75, .hp_mp = 1000, .stats = 50, .move_spd = 2.5},
    form{.dss = 99, .hp_mp = 2000, .stats = 100, .move_spd = 3},
};

inline constexpr int max_dragon_kind = static_cast<int>(forms.size()) - 1;
inline constexpr int max_dragon_lv = 99;

/// The EXP needed to rise to a level.
constexpr int lv_need_exp(int level) {
    return 5 * level;
}

struct dragon_state {
    int dragon_kind = 0;
    /// Pixels per display tick on the map, before skills.
    double move_spd = forms.front().move_spd;
    guarded_pair dragon_lv{100, 100};
    /// Gathered towards the next level.
    guarded_pair dragon_exp{100, 100};
    guarded_pair nowhp{500, 100};
    guarded_pair nowmp{500, 100};
    /// The base values, which only ever grow.
    by_attribute<guarded_pair> org{.maxhp = {500, 100},
                                   .maxmp = {500, 100},
                                   .str = {20, 10},
                                   .intt = {160, 150},
                                   .vit = {20, 10},
                                   .dex = {199, 189},
                                   .spd = {259, 249}};
    /// Whoever changes the worn pieces sets this from `equ_bonus`.
    stats equ;
    /// Whoever changes the skill slots sets this from `skills_effect`.
    skill_effects skills;

    bool operator==(const dragon_state&) const = default;
};

/// The HP with which the dragon comes away from a lethal blow.
inline constexpr guarded_pair last_breath{400, 399};

/// The maxima before rounding, as the bars, potions and regeneration use them.
double exact_maxhp(const dragon_state& dragon);
double exact_maxmp(const dragon_state& dragon);
/// Base values with equipment and skills, as the status panel shows them; the two maxima are rounded up.
stats effective_stats(const dragon_state& dragon);

/// One for every seven points that the base values have grown. Equipment and skills do not count.
double ap_add(const dragon_state& dragon);
/// The most AP the dragon can hold: 120, and 5 for each `ap_add`.
guarded_pair maxap_num(const dragon_state& dragon);

/// The EXP that the next level needs; nothing at the last level.
std::optional<int> next_level_exp(const dragon_state& dragon);

/// Adds `hp_mp` to base max HP and max MP and `others` to the five other base stats, as a level or an evolution does.
void raise_base_stats(dragon_state& dragon, double hp_mp, double others);
/// Pulls HP and MP down to their maxima. Every status refresh begins with it.
void cap_hp_mp(dragon_state& dragon);

} // namespace quillmoor
