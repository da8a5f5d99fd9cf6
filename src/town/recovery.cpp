/*
 * Moves HP and MP towards their maxima by one step per call.
 */
#include "town/recovery.h"

#include <cmath>

namespace quillmoor {
namespace {

constexpr int steps_to_full = 150;

void step_towards(guarded_pair& now, double maximum, int bonus) {
    if (now.value() >= maximum) {
        return;
    }
    // A maximum of 1000 gives 7, or 10 with a bonus of 50.
    now.gain(std::ceil(maximum / (steps_to_full - bonus)));
    if (now.value() > maximum) {
        // A maximum of 100.4 ends at 101.
        now.set(std::ceil(maximum));
    }
}

} // namespace

void recover(dragon_state& dragon) {
    step_towards(dragon.nowhp, exact_maxhp(dragon), dragon.skills.hprecover);
    step_towards(dragon.nowmp, exact_maxmp(dragon), dragon.skills.mprecover);
}

} // namespace quillmoor
