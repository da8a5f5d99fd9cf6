// What each enemy shows and plays in a battle, and the backdrop of each place.
#pragma once

#include <string_view>

namespace quillmoor {

struct sounding_clip {
    std::string_view clip;
    std::string_view sound;
};

struct attack_looks {
    sounding_clip hit;
    /// Only an attack that flies has a burst.
    sounding_clip bome{};
};

struct enemy_looks {
    /// Empty for an army, which is put together from units.
    std::string_view battle_enemy_mc;
    /// The portrait in its cut-in.
    std::string_view battle_enemy_effect_mc;
    attack_looks normal;
    attack_looks magic;
    attack_looks special;
};

/// By the enemy's picture number, 1..20.
const enemy_looks& looks_of(int careerpic);

/// By the kind of world point, 1..16.
std::string_view battle_background(int gakind);

} // namespace quillmoor
