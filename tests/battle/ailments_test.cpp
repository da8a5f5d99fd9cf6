/*
 * Checks how ailments are caught, wear off, hurt and are cured, on both sides of a plain duel.
 * Rolls come from loaded draws and fall back to the held 0, a roll of 1, when these run out. The
 * two references point into the battle, so what an item or a catch changes there is seen through
 * them at once.
 */
#include "battle/ailments.h"
#include "battle/battle_fixtures.h"
#include "core/fixtures.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ailment;

struct ailments_in_a_duel : duel, testing::Test {
    void use(int no) { item_effect(english_catalogue().item(no), dragon, battle); }

    ailments& own = battle.dragon_ailments;
    ailments& theirs = battle.enemy_ailments;
};

TEST_F(ailments_in_a_duel, a_hit_rolls_chance_less_resistance_for_each_one_not_yet_caught) {
    // Poison needs a roll of at most 20. Burn fails on 11 and is caught on 10, so the dragon's
    // resistance takes 30 off the rate of 40.
    theirs.rates = {.poison = {.atk_rate = 20}, .burn = {.atk_rate = 40}, .blood = {}, .icy = {.atk_rate = 5}};
    roll.load({face(21), face(11), face(1), face(5)});
    own.catch_from(theirs, roll);
    EXPECT_THAT(own.suffered(), ElementsAre(icy));

    roll.load({face(20), face(10), face(1), 0.75});
    own.catch_from(theirs, roll);
    EXPECT_THAT(own.suffered(), ElementsAre(icy, poison, burn));
    // The 0.75 is still unused: icy was already caught and took no roll.
    EXPECT_EQ(roll.uniform(), 0.75);

    own.cure(burn);
    EXPECT_THAT(own.suffered(), ElementsAre(poison, icy));
}

TEST_F(ailments_in_a_duel, only_the_enemy_can_shake_off_poison) {
    for (const side who : {side::dragon, side::enemy}) {
        afflict(who, poison);
        afflict(who, burn);
        battle.ailments_of(who).rates.poison.def_rate = 100;
    }
    // Only the first draw is a 30; those after it are rolls of 1. The dragon keeps its poison in
    // spite of a resistance of 100.
    roll.load({face(30)});
    own.wear_off(roll);
    theirs.wear_off(roll);
    EXPECT_THAT(own.suffered(), ElementsAre(poison));
    EXPECT_THAT(theirs.suffered(), ElementsAre(burn));
}

TEST_F(ailments_in_a_duel, every_bleeding_stops_at_its_third_turn) {
    // The second wound shows that the count of turns starts afresh.
    for (int wound = 0; wound < 2; ++wound) {
        afflict(side::dragon, blood);
        own.wear_off(roll);
        own.wear_off(roll);
        EXPECT_TRUE(own.has(blood));
        own.wear_off(roll);
        EXPECT_FALSE(own.has(blood));
    }
}

TEST_F(ailments_in_a_duel, their_parts_are_rounded_up_and_the_largest_names_the_damage) {
    const auto toll = [&](double hp, double maxhp) {
        const damage_over_time taken = theirs.toll(hp, maxhp);
        return std::pair{taken.secend_damage, taken.worst};
    };
    EXPECT_EQ(toll(100, 100).first, 0);
    afflict(side::enemy, poison);
    afflict(side::enemy, icy);
    EXPECT_EQ(toll(40, 40), std::pair(4.0, icy));
    // Poison takes a twentieth of the maximum and icy a twentieth of what is left: 41 / 20 gives 3
    // and 1 / 20 gives 1, together 4.
    EXPECT_EQ(toll(1, 41), std::pair(4.0, poison));
    afflict(side::enemy, burn);
    EXPECT_EQ(toll(100, 100), std::pair(20.0, burn));
    afflict(side::enemy, blood);
    // 5 for poison, 5 for icy, 10 for burn and 15 for blood, which is 100 / 7 rounded up.
    EXPECT_EQ(toll(100, 100), std::pair(35.0, blood));
}

TEST_F(ailments_in_a_duel, a_cure_ends_its_own_ailment_and_leaves_a_resistance) {
    afflict(side::dragon, burn);
    afflict(side::dragon, icy);
    use(144);
    use(104);
    EXPECT_THAT(own.suffered(), ElementsAre(icy));
    EXPECT_EQ(own.rates.burn.def_rate, 40);

    use(26);
    EXPECT_THAT(battle.buffs, IsEmpty());
    EXPECT_EQ(own.rates.burn.def_rate, 40);
}

} // namespace
} // namespace quillmoor
