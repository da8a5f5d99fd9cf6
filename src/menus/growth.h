// The five ways of spending a DP on the dragon's base stats, and the rolls that say how much each stat gains.
#pragma once

#include "core/dragon.h"
#include "platform/dice.h"

#include <array>
#include <optional>

namespace quillmoor {

enum class growth_step { small, large };

struct growth_line {
    attribute stat = attribute::maxhp;
    growth_step step = growth_step::large;
};

/// The stats that an action raises, in the order in which they are rolled and shown.
using growth_action = std::array<growth_line, 3>;

// clang-format off
inline constexpr growth_action train_act{{{attribute::maxhp}, {attribute::str}, {attribute::spd, growth_step::small}}};
inline constexpr growth_action study_act{{{attribute::maxmp}, {attribute::intt}, {attribute::dex, growth_step::small}}};
inline constexpr growth_action feed_act {{{attribute::maxhp}, {attribute::str, growth_step::small}, {attribute::vit}}};
inline constexpr growth_action shoot_act{{{attribute::maxmp}, {attribute::intt, growth_step::small}, {attribute::dex}}};
inline constexpr growth_action race_act {{{attribute::maxhp, growth_step::small}, {attribute::vit}, {attribute::spd}}};
// clang-format on

/// Pays one DP and returns what each base stat gained. Without DP nothing changes, and nothing is returned.
std::optional<stats> grow(dragon_state& dragon, guarded_pair& devilpower_num, const growth_action& action, dice& roll);

} // namespace quillmoor
