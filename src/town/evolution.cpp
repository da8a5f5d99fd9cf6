/*
 * Judges a wish for a higher form, then grants it; evolve checks nothing itself, so it must follow
 * a granted verdict.
 */
#include "town/evolution.h"

namespace quillmoor {

evolution_verdict judge_evolution(const dragon_state& dragon, const guarded_pair& dss_num, int wished_kind) {
    const int next_kind = dragon.dragon_kind + 1;
    if (dss_num.value() < forms.at(next_kind).dss) {
        return evolution_verdict::too_few_stones;
    }
    // From kind 2, a wish for 4 fails here.
    return wished_kind == next_kind ? evolution_verdict::granted : evolution_verdict::not_the_next_form;
}

void evolve(dragon_state& dragon) {
    const form& next = forms.at(++dragon.dragon_kind);
    raise_base_stats(dragon, next.hp_mp, next.stats);
    dragon.move_spd = next.move_spd;
}

} // namespace quillmoor
