/*
 * Pins down the arithmetic of a blow for both sides: damage, hits, criticals and the enemy's
 * choices. The fixture's stats of 10 and dice held at 0 make a difference of one stat point worth
 * 10 damage, so that expected values can be worked out by hand. Tests that load or hold other
 * draws rely on the order in which the rolls are made.
 */
#include "battle/battle_fixtures.h"
#include "battle/combat.h"

#include <gtest/gtest.h>

#include <array>

namespace quillmoor {
namespace {

using enum attack_type;
using enum defence;

constexpr attack critical_blow{.type = normal, .critical = true};

struct combat : duel, testing::Test {
    double dealt(attack made, defence met_with) { return dragon_damage(made, met_with, dragon, battle, roll); }
    double taken(attack made, defence met_with) { return enemy_damage(made, met_with, dragon, battle, roll); }

    /// The lowest hit roll with which an attack lands; 101 if none does.
    template <class Hits>
    int lowest_hit(Hits hits, attack made) {
        int lowest = 1;
        for (; lowest <= 100; ++lowest) {
            roll.hold(face(lowest));
            if (hits(made, dragon, battle, roll)) {
                break;
            }
        }
        // Damage tests count on the held 0, and some call this helper between two damage checks.
        roll.hold(0);
        return lowest;
    }
};

TEST_F(combat, each_defence_answers_one_attack_and_suffers_from_the_others) {
    struct row {
        attack_type type;
        std::array<double, 4> by_defence;
    };
    for (const auto& [type, by_defence] :
         {row{normal, {50, 150, 150, 150}}, row{magic, {200, 50, 200, 200}}, row{special, {300, 300, 300, 300}}}) {
        for (const defence met_with : {guard, magic_guard, counter, flee}) {
            // The columns follow the order of the defences, whose values start at 1.
            const double expected = by_defence.at(static_cast<std::size_t>(met_with) - 1);
            dragon.equ.str = dragon.equ.intt = 10;
            foe.stat.str = foe.stat.intt = 10;
            // A stat of 20 against 10 gives 100 damage before the defence changes it.
            EXPECT_EQ(dealt({type}, met_with), expected);
            dragon.equ = {};
            foe.stat.str = foe.stat.intt = 20;
            EXPECT_EQ(taken({type}, met_with), expected);
        }
    }
}

TEST_F(combat, damage_is_the_mean_of_four_samples_drawn_after_the_doubling_roll) {
    dragon.equ.str = 90;
    dragon.skills.atk_multi_rate = 5;
    // A draw raises its stat by up to a tenth, attacker first: 0.8 and 0.5 give 108 - 10.5 = 97.5.
    battle.buffs[item_kind::attack_boost] = 30;
    // The samples are 95, 89.5, 90 and 97.5.
    roll.load({face(5), 0.5, 0, 0, 0.5, 0, 0, 0.8, 0.5});
    // The mean of 93 makes 930. The boost is added before the doubling, (930 + 30) x 2, and the
    // guard halves that to 960.
    EXPECT_EQ(dealt({normal}, guard), 960);
    roll.load({face(6)});
    // A roll of 6 is over the rate of 5, so nothing is doubled: (900 + 30) / 2.
    EXPECT_EQ(dealt({normal}, guard), 465);
}

TEST_F(combat, damage_is_at_least_one_and_only_a_guarded_claw_is_rounded_once) {
    foe.stat.vit = 2500;
    battle.buffs[item_kind::damage_guard] = 100;
    EXPECT_EQ(dealt({special}, guard), 1);
    EXPECT_EQ(taken({magic}, guard), 1);

    battle.buffs.clear();
    foe.stat.vit = 9.74;
    foe.stat.str = 10.26;
    // The raw damage is 2.6. Halved and then rounded it gives 1; rounding to 3 first would give 2.
    EXPECT_EQ(dealt({normal}, guard), 1);
    // Here 2.6 becomes 3 first, and 4.5 is then rounded to 5.
    EXPECT_EQ(dealt({normal}, counter), 5);
    EXPECT_EQ(taken({normal}, guard), 2);
}

TEST_F(combat, criticals_bleeding_and_burns_change_the_damage_of_either_side) {
    dragon.equ.str = 10;
    foe.stat.str = 20;
    const auto both = [&](attack made) { return std::pair{dealt(made, guard), taken(made, guard)}; };
    EXPECT_EQ(both(critical_blow), std::pair(75.0, 75.0));
    afflict(side::enemy, ailment::blood);
    // Bleeding adds a quarter to the damage suffered, 50 x 1.25 = 62.5. A burn takes a quarter off
    // the damage dealt.
    EXPECT_EQ(both({normal}), std::pair(63.0, 50.0));
    afflict(side::enemy, ailment::burn);
    EXPECT_EQ(both({normal}), std::pair(63.0, 38.0));
    afflict(side::dragon, ailment::blood);
    afflict(side::dragon, ailment::burn);
    // Both at once: 100 x 1.25 x 0.75, halved by the guard, is 46.9.
    EXPECT_EQ(both({normal}), std::pair(47.0, 47.0));
}

TEST_F(combat, the_dragons_special_is_magic_only_when_int_is_above_str) {
    dragon.equ.str = dragon.equ.intt = 10;
    dragon.skills.matk_multi_rate = 100;
    foe.stat.spd = 15;
    foe.stat.dex = 12;
    // With equal stats the special counts as a claw: magic doubling is left out, and speed decides
    // the hit, 10 for each point of difference.
    EXPECT_EQ(dealt({special}, guard), 300);
    EXPECT_EQ(lowest_hit(dragon_hits, {special}), 50);
    dragon.equ.intt = 11;
    // One more point of int gives 110, doubled as magic and tripled as a special. The hit now goes
    // by dexterity.
    EXPECT_EQ(dealt({special}, guard), 660);
    EXPECT_EQ(lowest_hit(dragon_hits, {special}), 20);
}

TEST_F(combat, an_enemy_deals_magic_damage_only_with_what_flies) {
    foe.stat.str = 20;
    foe.stat.intt = 50;
    dragon.skills.mdef_multi_rate = 100;
    battle.buffs[item_kind::damage_guard] = 40;
    // The damage guard comes off before magic defence quarters the rest, so 90 remain and not 60.
    constexpr double by_magic = (400 - 40) / 4.0;
    constexpr double by_body = 100 - 40;
    // At 0 both attacks fly, at 1 only the special, at 2 neither.
    for (const int melee : {0, 1, 2}) {
        foe.melee = melee;
        EXPECT_EQ(taken({magic}, guard), 2 * (melee == 0 ? by_magic : by_body));
        EXPECT_EQ(taken({special}, guard), 3 * (melee <= 1 ? by_magic : by_body));
    }
}

TEST_F(combat, claws_miss_by_speed_and_breath_by_dexterity) {
    foe.stat.spd = 16;
    foe.stat.dex = 20;
    dragon.skills.hit_rate = 5;
    // Six points of speed ask for 60, less the hit rate of 5. The breath gets no such help and
    // needs the full 100.
    EXPECT_EQ(lowest_hit(dragon_hits, {normal}), 55);
    EXPECT_EQ(lowest_hit(dragon_hits, {magic}), 100);
    afflict(side::enemy, ailment::icy);
    // Icy takes a quarter off the speed: 16 becomes 12, and 20 - 5 = 15.
    EXPECT_EQ(lowest_hit(dragon_hits, {normal}), 15);
    foe.stat.spd = 100;
    EXPECT_EQ(lowest_hit(dragon_hits, {normal}), 101);
    EXPECT_EQ(lowest_hit(dragon_hits, critical_blow), 1);

    dragon.skills.cri_rate = 3;
    roll.load({face(96), face(97)});
    EXPECT_FALSE(claw_is_critical(dragon, roll));
    EXPECT_TRUE(claw_is_critical(dragon, roll));
}

TEST_F(combat, the_enemy_misses_likewise_and_a_dodge_beats_all_but_criticals_and_magic) {
    dragon.equ.spd = 10;
    dragon.equ.dex = 3;
    foe.melee = 2;
    afflict(side::dragon, ailment::icy);
    // Icy slows the dragon from 20 to 15, five points above the enemy.
    EXPECT_EQ(lowest_hit(enemy_hits, {normal}), 50);

    dragon.skills.dodge_rate = 100;
    EXPECT_EQ(lowest_hit(enemy_hits, {normal}), 101);
    EXPECT_EQ(lowest_hit(enemy_hits, {special}), 101);
    EXPECT_EQ(lowest_hit(enemy_hits, critical_blow), 1);
    EXPECT_EQ(lowest_hit(enemy_hits, {magic}), 30);
    foe.stat.intt = 11;
    // With int above str the special is magic, so the dodge no longer counts and three points of
    // dexterity ask for 30.
    EXPECT_EQ(lowest_hit(enemy_hits, {special}), 30);
}

TEST_F(combat, the_enemy_guards_only_against_what_the_dragon_could_still_pay_for) {
    // So high a draw picks the last of the defences open to the enemy.
    roll.hold(0.99);
    for (const auto& [mp, boldest] : {std::pair{50, counter}, {49, magic_guard}, {20, magic_guard}, {19, guard}}) {
        dragon.nowmp.set(mp);
        EXPECT_EQ(enemy_defence(dragon, foe, roll), boldest) << mp;
    }
    foe.careerpic = circle_monster_pic;
    // MP is still 19 from the loop, yet this monster may flee.
    EXPECT_EQ(enemy_defence(dragon, foe, roll), flee);
}

TEST_F(combat, the_enemys_boldest_attack_follows_its_mp_and_the_dragons_hp) {
    struct row {
        int careerpic;
        double mp, str, intt;
        attack_type boldest;
    };
    // With 300 HP, the dragon is within three blows of any stat above 20.
    dragon.nowhp.set(300);
    roll.hold(0.99);
    // Three blows of stat 21 do 330 damage, while stat 20 does exactly 300, which is not enough. A
    // monster needs 40 MP for magic and 100 for the special; an army needs none.
    for (const row& each :
         {row{army_pic, 0, 20, 20, special}, row{army_pic, 0, 20, 21, magic}, row{army_pic, 0, 21, 21, normal},
          row{2, 39, 20, 20, normal}, row{2, 40, 21, 20, magic}, row{2, 99, 20, 20, magic},
          row{2, 100, 20, 20, special}, row{2, 100, 21, 20, normal}, row{2, 105, 21, 21, magic}}) {
        foe.careerpic = each.careerpic;
        foe.nowmp = each.mp;
        foe.stat.str = each.str;
        foe.stat.intt = each.intt;
        EXPECT_EQ(enemy_attack_type(dragon, foe, roll), each.boldest) << each.mp << ' ' << each.str << ' ' << each.intt;
    }
}

TEST_F(combat, every_enemy_but_an_army_pays_for_its_attacks_and_two_in_a_hundred_blows_are_critical) {
    // The two draws are meant for the normal attacks at the end, so magic and special must not
    // take a roll.
    roll.load({face(98), face(99)});
    begin_enemy_attack(magic, foe, roll);
    begin_enemy_attack(special, foe, roll);
    foe.careerpic = army_pic;
    begin_enemy_attack(special, foe, roll);
    // Magic and special cost 70 of the 100 MP together, and the army's special nothing.
    EXPECT_EQ(foe.nowmp, 30);
    EXPECT_FALSE(begin_enemy_attack(normal, foe, roll).critical);
    EXPECT_TRUE(begin_enemy_attack(normal, foe, roll).critical);
}

} // namespace
} // namespace quillmoor
