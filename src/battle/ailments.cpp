/*
 * Rolls for four ailments, ends them and adds up what they cost, each time by walking one table of
 * rules. The walk goes over that table and not over the list of active ailments, so a cure in the
 * middle of it cannot upset the loop. Attack and resistance rates belong to each side and are read
 * afresh at each roll.
 */
#include "battle/ailments.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace quillmoor {
namespace {

struct ailment_rule {
    ailment kind;
    ailment_rate ailment_rates::*rate;
    /// It takes one such part of the HP each turn: poison of the maximum, the others of what is left.
    double hp_parts;
};

// Must stand in the order of the enum, because rate_of uses the ailment's value as an index here.
constexpr std::array rules{
    ailment_rule{.kind = ailment::poison, .rate = &ailment_rates::poison, .hp_parts = 20},
    ailment_rule{.kind = ailment::burn, .rate = &ailment_rates::burn, .hp_parts = 10},
    ailment_rule{.kind = ailment::blood, .rate = &ailment_rates::blood, .hp_parts = 7},
    ailment_rule{.kind = ailment::icy, .rate = &ailment_rates::icy, .hp_parts = 20},
};

constexpr int longest_bleeding = 3;

} // namespace

ailment_rate& rate_of(ailment_rates& rates, ailment kind) {
    return rates.*rules.at(static_cast<std::size_t>(kind)).rate;
}

bool ailments::has(ailment kind) const {
    return std::ranges::find(active, kind) != active.end();
}

void ailments::catch_from(const ailments& attacker, dice& roll) {
    for (const ailment_rule& rule : rules) {
        // An attack rate of 40 against a resistance of 30 leaves a chance of 10.
        const int chance = (attacker.rates.*rule.rate).atk_rate - (rates.*rule.rate).def_rate;
        if (!has(rule.kind) && roll.percent() <= chance) {
            active.push_back(rule.kind);
        }
    }
}

void ailments::wear_off(dice& roll) {
    for (const ailment_rule& rule : rules) {
        if (!has(rule.kind) || (rule.kind == ailment::poison && poison_kind == poisoning::lasts)) {
            continue;
        }
        const bool resisted = roll.percent() <= (rates.*rule.rate).def_rate;
        // Only bleeding moves the count, and its third turn start ends it whatever the roll said.
        const bool clotted = rule.kind == ailment::blood && ++blood_time == longest_bleeding;
        if (resisted || clotted) {
            cure(rule.kind);
        }
    }
}

void ailments::cure(ailment kind) {
    if (std::erase(active, kind) > 0) {
        std::ranges::sort(active);
    }
    if (kind == ailment::blood) {
        // Otherwise the next bleeding would go on from the old count: from 3 it would step to 4
        // and never meet the limit.
        blood_time = 0;
    }
}

damage_over_time ailments::toll(double hp, double maxhp) const {
    damage_over_time total;
    double largest = 0;
    for (const ailment_rule& rule : rules) {
        if (!has(rule.kind)) {
            continue;
        }
        // With 95 of 200 HP left, poison takes 200 / 20 = 10 and burn takes 9.5, rounded up to 10.
        // The total is 20, and burn is named the worst.
        const double part = std::ceil((rule.kind == ailment::poison ? maxhp : hp) / rule.hp_parts);
        total.secend_damage += part;
        if (part >= largest) {
            largest = part;
            total.worst = rule.kind;
        }
    }
    return total;
}

} // namespace quillmoor
