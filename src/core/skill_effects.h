// What the equipped skills do, summed. The values are never saved; they follow from the slots.
#pragma once

#include "core/inventory.h"

namespace quillmoor {

struct skill_effects {
    /// Pixels per display tick, on top of the form's walking speed.
    double move_spd = 0;
    /// Percentage points on the chance of a critical blow.
    int cri_rate = 0;
    /// Percentage points on every loot threshold.
    int lucky = 0;
    /// Taken off the 150 ticks that a full regeneration lasts.
    int hprecover = 0;
    int mprecover = 0;
    /// Fraction added to what a potion restores.
    double potion_up = 0;
    /// Chances in percent that physical or magic damage dealt is doubled.
    int atk_multi_rate = 0;
    int matk_multi_rate = 0;
    /// Chances in percent that physical or magic damage taken is cut to a quarter.
    int def_multi_rate = 0;
    int mdef_multi_rate = 0;
    /// Percentage points.
    int hit_rate = 0;
    int dodge_rate = 0;
    int poison_atk_rate = 0;
    int burn_atk_rate = 0;
    /// Fractions added to max HP and max MP.
    double hp_multi = 0;
    double mp_multi = 0;

    bool operator==(const skill_effects&) const = default;
};

skill_effects skills_effect(const skill_slots& skills_equed);

} // namespace quillmoor
