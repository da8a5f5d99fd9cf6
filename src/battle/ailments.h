// Poison, burn, bleeding and ice: how either side of a battle catches them, what they cost it, and how they end.
#pragma once

#include "core/world_points.h"
#include "platform/dice.h"

#include <vector>

namespace quillmoor {

/// In the order in which they are rolled for.
enum class ailment { poison, burn, blood, icy };

ailment_rate& rate_of(ailment_rates& rates, ailment kind);

struct damage_over_time {
    double secend_damage = 0;
    /// The ailment that does the most of it; of equals, the later.
    ailment worst = ailment::poison;
};

/// What one side suffers from, with its chances to inflict and to resist.
class ailments {
public:
    /// Whether poison can wear off, or needs a cure.
    enum class poisoning { wears_off, lasts };

    ailments(const ailment_rates& chances, poisoning poison) : rates(chances), poison_kind(poison) {}

    ailment_rates rates;

    bool has(ailment kind) const;
    /// As the icons stand: in the order caught, and sorted whenever one ends.
    const std::vector<ailment>& suffered() const { return active; }

    /// Factors on the side's damage while it burns, its VIT while it bleeds and its SPD while it is frozen.
    double damage_burn() const { return weakness(ailment::burn); }
    double vit_blood() const { return weakness(ailment::blood); }
    double spd_icy() const { return weakness(ailment::icy); }

    /// After a hit: one roll for each ailment that the side does not have yet.
    void catch_from(const ailments& attacker, dice& roll);
    /// At the start of the side's turn: one roll for each ailment that can wear off.
    void wear_off(dice& roll);
    /// Does nothing if the side does not have it.
    void cure(ailment kind);

    damage_over_time toll(double hp, double maxhp) const;

private:
    double weakness(ailment kind) const { return has(kind) ? 0.75 : 1; }

    poisoning poison_kind;
    std::vector<ailment> active;
    /// Turn starts since the bleeding began.
    int blood_time = 0;
};

} // namespace quillmoor
