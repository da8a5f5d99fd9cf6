/*
 * Works out a blow from both sides' stats, as changed by their ailments, and from the dice. Damage
 * starts in make_damage, is then adjusted by a flat bonus or reduction, a skill's multiplier and
 * the burn factor, and ends in after_defence; whether the blow lands is a separate question,
 * answered from the gap between two stats. Apart from begin_enemy_attack, which takes the cost
 * from the foe's MP, the functions leave dragon, foe and battle as they are. They do draw from the
 * dice, so moving a roll changes what later rolls get.
 */
#include "battle/combat.h"

#include "core/numbers.h"

#include <algorithm>

namespace quillmoor {
namespace {

// The stats come by value, so the ailments scale a copy and do not pile up from one attack to the
// next.
stats weakened(stats own, const ailments& suffering) {
    own.vit *= suffering.vit_blood();
    own.spd *= suffering.spd_icy();
    return own;
}

stats dragon_stats(const dragon_state& dragon, const battle_state& battle) {
    return weakened(effective_stats(dragon), battle.dragon_ailments);
}

stats enemy_stats(const battle_state& battle) {
    return weakened(battle.foe.stat, battle.enemy_ailments);
}

/// A special draws on whichever of INT and STR is the greater.
bool is_magical(attack_type type, const stats& attacker) {
    // On a tie the special is a bodily one, since INT has to be strictly greater.
    return type == attack_type::magic || (type == attack_type::special && attacker.intt > attacker.str);
}

// With melee 0 both magic and the special fly, with 1 the special alone, and from 2 upwards both
// are struck in place.
bool flies(attack_type type, const enemy_state& foe) {
    return (type == attack_type::magic && foe.melee == 0) || (type == attack_type::special && foe.melee <= 1);
}

/// Ten times the mean of four samples, in each of which both stats are up to a tenth higher. It may be negative.
double make_damage(bool magical, bool critical, const stats& attacker, const stats& defender, dice& roll) {
    constexpr int samples = 4;
    const double force = magical ? attacker.intt : attacker.str;
    // A critical blow halves VIT but leaves INT as it is.
    const double armour = magical ? defender.intt : defender.vit / (critical ? 2 : 1);
    double sum = 0;
    for (int sample = 0; sample < samples; ++sample) {
        // Each side gets its own draw. When the draws are all 0, a force of 50 against an armour
        // of 30 gives 200, and 20 against 30 gives -100.
        const double dealt = force * (1 + roll.uniform() / 10);
        sum += dealt - armour * (1 + roll.uniform() / 10);
    }
    return 10 * (sum / samples);
}

double defence_factor(attack_type type, defence met_with) {
    switch (type) {
    case attack_type::normal:
        return met_with == defence::guard ? 0.5 : 1.5;
    case attack_type::magic:
        return met_with == defence::magic_guard ? 0.5 : 2;
    case attack_type::special:
        break;
    }
    // A special gets 3 whatever meets it; a counter takes effect through is_turned_back and not
    // through this factor.
    return 3;
}

double after_defence(double damage, attack_type type, defence met_with) {
    // The floor also catches a negative damage: -100 times 1.5 is -150, which becomes 1.
    return std::max(1.0, round_half_up(defence_factor(type, met_with) * damage));
}

/// By how many percent the defender's stat is above the attacker's.
double miss_rate(double attacker, double defender) {
    // Stats of 40 against 50 give 25, and 50 against 40 give -20, which lands() takes as a sure
    // hit.
    return round_half_up((defender - attacker) / attacker * 100);
}

bool lands(double miss_chance, dice& roll) {
    // At a chance of zero or less the dice are not touched.
    return miss_chance <= 0 || roll.percent() >= miss_chance;
}

} // namespace

double mp_cost(attack_type type, double intt) {
    switch (type) {
    case attack_type::magic:
        return 2 * intt;
    case attack_type::special:
        return 5 * intt;
    case attack_type::normal:
        break;
    }
    return 0;
}

bool can_afford(const dragon_state& dragon, attack_type type) {
    // The normal attack is let through before the MP is looked at, so the player has at least one
    // attack in every turn.
    return type == attack_type::normal || dragon.nowmp.value() >= mp_cost(type, effective_stats(dragon).intt);
}

bool claw_is_critical(const dragon_state& dragon, dice& roll) {
    const int crihit_judge = roll.percent();
    // The top of the range counts as critical: a cri_rate of 5 asks for a roll of 95 or more.
    return crihit_judge >= 100 - dragon.skills.cri_rate;
}

defence enemy_defence(const dragon_state& dragon, const enemy_state& foe, dice& roll) {
    // The defences are numbered from 1, as a die's faces are, so a roll casts straight to one of
    // them. Reordering the enum would change what the enemy can choose here.
    const auto up_to = [&](defence last) { return static_cast<defence>(roll.roll(static_cast<int>(last))); };
    defence chosen = up_to(defence::counter);
    // Each check replaces the choice before it, and the cheaper attack is tested last. With INT 30
    // a special costs 150 and magic 60, so 100 MP leaves guard or magic guard, and 50 MP leaves
    // guard.
    if (!can_afford(dragon, attack_type::special)) {
        chosen = up_to(defence::magic_guard);
    }
    if (!can_afford(dragon, attack_type::magic)) {
        chosen = defence::guard;
    }
    // The circle monster drops that choice and rolls over all four defences, whatever the dragon
    // can pay for.
    return foe.careerpic == circle_monster_pic ? up_to(defence::flee) : chosen;
}

double dragon_damage(attack made, defence met_with, const dragon_state& dragon, const battle_state& battle,
                     dice& roll) {
    const stats attacker = dragon_stats(dragon, battle);
    const bool magical = is_magical(made.type, attacker);
    const int multi_rate = magical ? dragon.skills.matk_multi_rate : dragon.skills.atk_multi_rate;
    const double atk_multi = roll.percent() <= multi_rate ? 2 : 1;
    const double sampled = make_damage(magical, made.critical, attacker, enemy_stats(battle), roll);
    // The bonus is added before the doubling and so is doubled too: 200 sampled and 20 added make
    // 440 before the burn.
    const double damage = atk_multi * (battle.damage_add() + sampled) * battle.dragon_ailments.damage_burn();
    // A guarded claw is the one blow that is halved before it is rounded.
    const bool guarded_claw = made.type == attack_type::normal && met_with == defence::guard;
    // The order of rounding can show in the result: 12.6 halved is 6.3 and gives 6, but rounded
    // first it would be 13, then 6.5, and give 7.
    return after_defence(guarded_claw ? damage : round_half_up(damage), made.type, met_with);
}

bool dragon_hits(attack made, const dragon_state& dragon, const battle_state& battle, dice& roll) {
    const stats attacker = dragon_stats(dragon, battle);
    const stats defender = enemy_stats(battle);
    if (is_magical(made.type, attacker)) {
        return lands(miss_rate(attacker.dex, defender.dex), roll);
    }
    // The skill takes points off the chance, so a miss rate of 25 with a hit_rate of 10 leaves 15.
    // It has no part in the magical case above.
    return made.critical || lands(miss_rate(attacker.spd, defender.spd) - dragon.skills.hit_rate, roll);
}

attack_type enemy_attack_type(const dragon_state& dragon, const enemy_state& foe, dice& roll) {
    // The faces of a ten-sided die.
    constexpr int last_normal = 4;
    constexpr int last_magic = 9;
    constexpr int special = 10;

    const stats own = effective_stats(dragon);
    // The margin times 10 is what make_damage gives without its random tenth. INT 50 against 30
    // makes 200 a blow, so magic would do once the dragon is below 600 HP.
    const auto within_three_blows = [&](double margin) { return dragon.nowhp.value() < margin * 10 * 3; };
    const bool magic_would_do = within_three_blows(foe.stat.intt - own.intt);

    int face = roll.roll(special);
    const auto again_if = [&](bool reason, int last) { face = reason ? roll.roll(last) : face; };
    again_if(magic_would_do, last_magic);
    again_if(within_three_blows(foe.stat.str - own.vit), last_normal);
    // The MP tests come last because a later roll replaces the face. Too little MP for a special
    // means a new roll from 1 to 9, and too little for magic one from 1 to 4, whatever was chosen
    // above.
    if (foe.careerpic != army_pic) {
        const bool has_magic = foe.nowmp >= mp_cost(attack_type::magic, foe.stat.intt);
        again_if(foe.nowmp < mp_cost(attack_type::special, foe.stat.intt), last_magic);
        again_if(has_magic && magic_would_do, last_magic);
        again_if(!has_magic, last_normal);
    }

    if (face <= last_normal) {
        return attack_type::normal;
    }
    return face <= last_magic ? attack_type::magic : attack_type::special;
}

bool flight_succeeds(dice& roll) {
    // Faces 4 to 10 succeed, which is seven in ten.
    return roll.roll(10) >= 4;
}

attack begin_enemy_attack(attack_type type, enemy_state& foe, dice& roll) {
    if (foe.careerpic != army_pic) {
        // The cost is taken as the attack begins, so a miss costs as much as a hit.
        foe.nowmp -= mp_cost(type, foe.stat.intt);
    }
    return {.type = type, .critical = type == attack_type::normal && roll.percent() >= 99};
}

double enemy_damage(attack made, defence met_with, const dragon_state& dragon, const battle_state& battle, dice& roll) {
    const stats attacker = enemy_stats(battle);
    // Whatever is struck in place is a bodily blow.
    const bool magical = is_magical(made.type, attacker) && flies(made.type, battle.foe);
    const int multi_rate = magical ? dragon.skills.mdef_multi_rate : dragon.skills.def_multi_rate;
    const double def_multi = roll.percent() <= multi_rate ? 0.25 : 1;
    const double sampled = make_damage(magical, made.critical, attacker, dragon_stats(dragon, battle), roll);
    // The reduction comes off before the quartering: 200 sampled less 40 is 160, and a quarter of
    // that is 40.
    const double damage = def_multi * (sampled - battle.damage_less()) * battle.enemy_ailments.damage_burn();
    return after_defence(round_half_up(damage), made.type, met_with);
}

bool enemy_hits(attack made, const dragon_state& dragon, const battle_state& battle, dice& roll) {
    const stats attacker = enemy_stats(battle);
    const stats defender = dragon_stats(dragon, battle);
    // Unlike the damage, this does not ask flies(): magic struck in place is judged by DEX here,
    // though its damage sets STR against VIT.
    if (is_magical(made.type, attacker)) {
        return lands(miss_rate(attacker.dex, defender.dex), roll);
    }
    // The dodge is rolled even against a critical blow, which it cannot avoid.
    const bool dodged = roll.percent() <= dragon.skills.dodge_rate;
    return made.critical || (!dodged && lands(miss_rate(attacker.spd, defender.spd), roll));
}

} // namespace quillmoor
