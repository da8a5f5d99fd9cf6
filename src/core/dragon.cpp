/*
 * Works out the dragon's stats and limits from base values, equipment and skill multipliers.
 * Nothing is cached, so each result follows the state passed in, and equ and skills must be up to
 * date beforehand. Raising base stats leaves current HP and MP alone, and capping only ever lowers
 * them.
 */
#include "core/dragon.h"

#include <cmath>

namespace quillmoor {
namespace {

double equipped_value(const dragon_state& dragon, attribute kind) {
    return dragon.org[kind].value() + dragon.equ[kind];
}

void cap(guarded_pair& now, double most) {
    if (now.value() >= most) {
        now.set(most);
    }
}

} // namespace

double exact_maxhp(const dragon_state& dragon) {
    return (1 + dragon.skills.hp_multi) * equipped_value(dragon, attribute::maxhp);
}

double exact_maxmp(const dragon_state& dragon) {
    return (1 + dragon.skills.mp_multi) * equipped_value(dragon, attribute::maxmp);
}

stats effective_stats(const dragon_state& dragon) {
    stats effective;
    for (const attribute kind : all_attributes) {
        effective[kind] = equipped_value(dragon, kind);
    }
    // Replaces the plain sums from the loop, because the maxima also take a skill multiplier.
    effective.maxhp = std::ceil(exact_maxhp(dragon));
    effective.maxmp = std::ceil(exact_maxmp(dragon));
    return effective;
}

double ap_add(const dragon_state& dragon) {
    constexpr dragon_state hatchling;
    double points = 0;
    for (const attribute kind : all_attributes) {
        // Measured against a default dragon, so starting values earn nothing.
        points += (dragon.org[kind].value() - hatchling.org[kind].value()) / per_point(kind);
    }
    return std::floor(points / 7);
}

guarded_pair maxap_num(const dragon_state& dragon) {
    // The negative half adds 115: with ap_add at 2 the value is 15 + 115 = 130.
    return {.a = 5 * ap_add(dragon) + 5, .b = -115};
}

std::optional<int> next_level_exp(const dragon_state& dragon) {
    const int level = static_cast<int>(dragon.dragon_lv.value());
    return level < max_dragon_lv ? std::optional{lv_need_exp(level + 1)} : std::nullopt;
}

void raise_base_stats(dragon_state& dragon, double hp_mp, double others) {
    for (const attribute kind : all_attributes) {
        dragon.org[kind].gain(kind == attribute::maxhp || kind == attribute::maxmp ? hp_mp : others);
    }
}

void cap_hp_mp(dragon_state& dragon) {
    const stats effective = effective_stats(dragon);
    cap(dragon.nowhp, effective.maxhp);
    cap(dragon.nowmp, effective.maxmp);
}

} // namespace quillmoor
