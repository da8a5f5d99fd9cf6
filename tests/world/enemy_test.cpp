/*
 * Checks the enemies that `make_enemy` creates for cities and for one monster. A `siege` describes
 * a city and how its fellows of the same level stand; `enemy_in` turns it into capture states, and
 * `enemy_at` holds the dice at one draw, so the outcome is fixed. The tests name just the fields
 * that differ from a level 1 city on normal difficulty with nothing captured.
 */
#include "world/enemy.h"

#include <gmock/gmock.h>

#include <vector>

namespace quillmoor {
namespace {

// Draws to hold the dice at. With seven fellows held at level 1, they give the guardian, the elite
// and the circle monster in turn.
constexpr double no_variant = 0.105;
constexpr double elite = 0.045;
constexpr double circle_monster = 0.095;

/// A city of this level, in the state `own`, with this many of its fellows in the state `held`.
struct siege {
    int level = 1;
    difficulty chosen = difficulty::normal;
    int fellows = 0;
    capture held = capture::normal;
    capture own = capture::none;
    double draw = no_variant;
};

enemy_state enemy_at(int point_number, difficulty chosen, const capture_states& gastat, double draw) {
    dice roll;
    roll.hold(draw);
    return make_enemy(point_number, chosen, gastat, roll);
}

// The last city of the level is attacked and the fellows are taken from the front, so the level
// needs more cities than `fellows`. With too few, `at` throws; with just as many, `own` overwrites
// the last fellow's state.
enemy_state enemy_in(const siege& plan) {
    std::vector<int> cities;
    for (int number = 1; number <= last_city; ++number) {
        if (world_point_at(number).galv == plan.level) {
            cities.push_back(number);
        }
    }
    capture_states gastat;
    for (int fellow = 0; fellow < plan.fellows; ++fellow) {
        gastat[cities.at(static_cast<std::size_t>(fellow))] = plan.held;
    }
    gastat[cities.back()] = plan.own;
    return enemy_at(cities.back(), plan.chosen, gastat, plan.draw);
}

TEST(enemy, grows_with_difficulty_and_conquest_and_gives_way_to_guardians_and_rare_enemies) {
    struct example {
        siege plan;
        int picture;
        stats expected;
    };
    const std::vector<example> examples{
        {{}, army_pic, {500, 0, 8, 8, 8, 8, 8}},
        {{.chosen = difficulty::hell, .fellows = 7, .held = capture::hell}, army_pic, {2018, 0, 44, 44, 44, 44, 44}},
        {{.fellows = 7}, 15, {1289, 1489, 23, 22, 23, 22, 22}},
        {{.chosen = difficulty::hell, .fellows = 7, .held = capture::hell, .own = capture::hard},
         15,
         {4888, 10176, 98, 48, 98, 48, 48}},
        {{.level = 8, .fellows = 8}, 20, {22000, 24000, 660, 668, 660, 668, 668}},
        {{.fellows = 7, .draw = elite}, elite_pic, {1547, 1856, 28, 26, 28, 26, 26}},
        {{.fellows = 7, .draw = circle_monster}, circle_monster_pic, {3, 10, 1, 1, 2500, 2500, 22 * 1.6}},
    };
    for (const auto& [plan, picture, expected] : examples) {
        // The maximum HP differs in each example and so tells them apart in a failure.
        SCOPED_TRACE(expected.maxhp);
        const enemy_state enemy = enemy_in(plan);
        EXPECT_EQ(enemy.careerpic, picture);
        EXPECT_EQ(enemy.stat, expected);
        EXPECT_EQ(enemy.nowhp.value(), expected.maxhp);
        EXPECT_EQ(enemy.nowmp, expected.maxmp);
    }
}

// Seven fellows bring out the guardian of a level 1 city, as shown above. Here six are too few,
// seven are too few at level 6, and a city already taken on normal has no flag left to win there.
// On hard, fellows held on normal do not count, but those held on hell do.
TEST(enemy, a_guardian_needs_enough_cities_lost_on_this_difficulty_and_a_flag_at_stake) {
    EXPECT_EQ(enemy_in({.fellows = 6}).careerpic, army_pic);
    EXPECT_EQ(enemy_in({.level = 6, .fellows = 7}).careerpic, army_pic);
    EXPECT_EQ(enemy_in({.fellows = 7, .own = capture::normal}).careerpic, army_pic);
    EXPECT_EQ(enemy_in({.chosen = difficulty::hard, .fellows = 7, .own = capture::normal}).careerpic, army_pic);
    EXPECT_EQ(
        enemy_in({.level = 2, .chosen = difficulty::hard, .fellows = 7, .held = capture::hell, .own = capture::normal})
            .careerpic,
        2);
}

TEST(enemy, an_elite_is_a_level_higher_and_keeps_the_rates_it_does_not_set) {
    const enemy_state enemy = enemy_in({.fellows = 7, .draw = elite});
    EXPECT_EQ(enemy.lv, 2);
    EXPECT_EQ(enemy.rates.burn.atk_rate, 100);
    EXPECT_EQ(enemy.rates.blood.def_rate, guardian_of(1).blood.value().def_rate);
    EXPECT_EQ(enemy.rates.poison.def_rate, 20);
}

TEST(enemy, a_monster_is_only_ever_scaled) {
    // This draw turns a city's guardian into an elite, but the monster keeps its own picture.
    const enemy_state ice_wall = enemy_at(93, difficulty::hard, {}, elite);
    EXPECT_EQ(ice_wall.careerpic, 5);
    EXPECT_EQ(ice_wall.stat, (stats{5250, 3900, 188, 98, 188, 98, 143}));
}

} // namespace
} // namespace quillmoor
