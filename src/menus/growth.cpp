/*
 * Spends one DP on an action, rolling separately for each of its stats and turning each roll into
 * points through a table of bands.
 */
#include "menus/growth.h"

#include <algorithm>

namespace quillmoor {
namespace {

struct growth_band {
    /// The highest roll of 1..100 that falls in it.
    int up_to = 0;
    int large = 0;
    int small = 0;
};

// clang-format off
constexpr std::array bands{
    growth_band{.up_to =  55, .large =  1, .small = 0},
    growth_band{.up_to =  85, .large =  2, .small = 1},
    growth_band{.up_to =  96, .large =  3, .small = 2},
    growth_band{.up_to =  99, .large =  5, .small = 3},
    growth_band{.up_to = 100, .large = 10, .small = 5},
};
// clang-format on

int roll_points(growth_step step, dice& roll) {
    // Picks the first band whose up_to is not below the roll: 55 stays in the first, 56 goes to
    // the second. The bands must ascend and end at 100, or a high roll would find none.
    const growth_band& band = *std::ranges::lower_bound(bands, roll.percent(), {}, &growth_band::up_to);
    return step == growth_step::large ? band.large : band.small;
}

} // namespace

std::optional<stats> grow(dragon_state& dragon, guarded_pair& devilpower_num, const growth_action& action, dice& roll) {
    if (devilpower_num.value() <= 0) {
        return std::nullopt;
    }
    devilpower_num.pay(1);
    stats gains;
    for (const auto& [stat, step] : action) {
        gains[stat] = per_point(stat) * roll_points(step, roll);
        dragon.org[stat].gain(gains[stat]);
    }
    return gains;
}

} // namespace quillmoor
