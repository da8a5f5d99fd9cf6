/*
 * Builds the defender of a world point from its stored army and works out the AP that a fight
 * costs. A point past the last city takes only the difficulty factor. A city's army first gains
 * from the cities its level has lost, then takes the factor, then may become a guardian, and last
 * may turn into a rare enemy by a single draw. Each step rewrites the same enemy_state in place,
 * so their order decides the figures.
 */
#include "world/enemy.h"

#include "core/numbers.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace quillmoor {
namespace {

/// What a level's armies gain as the player takes its cities: one share of these for each.
struct conquest_bonus {
    // Both hp and each_stat are totals over all shares: at level 1, 3 cities lost add 800 / 11 *
    // 3, about 218 HP, and 22 / 11 * 3 = 6 to each stat.
    double hp = 0;
    double each_stat = 0;
    double shares = 0;
};

// clang-format off
constexpr std::array<conquest_bonus, max_city_lv> conquest_bonuses{{
    {.hp =  800, .each_stat =  22, .shares = 11},
    {.hp =  500, .each_stat =  20, .shares = 11},
    {.hp =  900, .each_stat =  45, .shares = 11},
    {.hp = 2100, .each_stat =  55, .shares = 11},
    {.hp = 2400, .each_stat =  90, .shares = 11},
    {.hp = 3800, .each_stat = 130, .shares = 13},
    {.hp = 6000, .each_stat = 150, .shares = 16},
    {.hp = 6000, .each_stat = 220, .shares = 16},
}};

constexpr std::array<city_guardian, max_city_lv> guardians{{
    {.threshold = 7, .hp_add =  280, .mp_add =  200, .raised = {.str = true, .vit = true},
     .careerpic = 15, .melee = 2, .burn = {{10, 30}}, .blood = {{5, 60}}},
    {.threshold = 7, .hp_add =  200, .mp_add =  400, .raised = {.intt = true, .dex = true},
     .careerpic =  2, .melee = 0, .poison = {{20, 80}}},
    {.threshold = 7, .hp_add =  540, .mp_add =  340, .raised = {.str = true, .vit = true, .spd = true},
     .careerpic = 16, .melee = 2, .poison = {{20, 100}}, .blood = {{10, 65}}},
    {.threshold = 7, .hp_add =  500, .mp_add =  700, .raised = {.intt = true, .dex = true, .spd = true},
     .careerpic =  4, .melee = 0, .icy = {{30, 70}}},
    {.threshold = 7, .hp_add = 1200, .mp_add =  400, .raised = {.str = true, .vit = true},
     .careerpic = 17, .melee = 2, .blood = {{10, 30}}},
    {.threshold = 8, .hp_add =  800, .mp_add = 1600, .raised = {.intt = true, .dex = true, .spd = true},
     .careerpic = 18, .melee = 0, .poison = {{30, 100}}, .burn = {{0, 60}}},
    {.threshold = 8, .hp_add = 3000, .mp_add = 1000, .raised = {.str = true, .vit = true},
     .careerpic = 19, .melee = 2, .poison = {{0, 70}}, .burn = {{30, 100}}, .blood = {{20, 80}}},
    {.threshold = 8, .hp_add = 2000, .mp_add = 2000, .raised = {.intt = true, .dex = true, .spd = true},
     .careerpic = 20, .melee = 0, .poison = {{0, 70}}, .burn = {{0, 70}}},
}};
// clang-format on

constexpr std::array five_stats{attribute::str, attribute::intt, attribute::vit, attribute::dex, attribute::spd};

constexpr int elite_up_to = 5;
constexpr int circle_monster_up_to = 10;

enemy_state defender_of(int point_number, difficulty chosen) {
    const world_point place = world_point_at(point_number);
    const army_stats& army = place.gaarmy;
    enemy_state enemy{.battle_city_num = point_number,
                      .chosen = chosen,
                      .lv = place.galv,
                      .careerpic = place.gacareerpic,
                      .melee = place.gamelee,
                      .rates = place.rates};
    enemy.stat.maxhp = army.hp;
    enemy.stat.maxmp = army.mp;
    enemy.stat.str = army.str;
    enemy.stat.intt = army.intt;
    enemy.stat.vit = army.vit;
    enemy.stat.dex = army.dex;
    enemy.stat.spd = army.spd;
    return enemy;
}

void scale(stats& stat, double factor) {
    for (const attribute kind : all_attributes) {
        stat[kind] = round_half_up(stat[kind] * factor);
    }
}

// Max MP gains nothing here. The sums may be fractions, which the scaling that follows rounds,
// even at a factor of 1.
void reinforce(enemy_state& army, const capture_states& gastat) {
    // The table holds levels 1 to 8. A level of 0 wraps to a huge index, and at() throws for it as
    // it does for 9.
    const conquest_bonus& bonus = conquest_bonuses.at(static_cast<std::size_t>(army.lv - 1));
    const int cities_lost = dss_count(gastat, army.lv);
    army.stat.maxhp += bonus.hp / bonus.shares * cities_lost;
    for (const attribute kind : five_stats) {
        army.stat[kind] += bonus.each_stat / bonus.shares * cities_lost;
    }
}

/// A guardian defends only a city that a win would raise by exactly one capture state.
bool guardian_is_due(const enemy_state& army, const capture_states& gastat) {
    // On hard this is 2, so the city's own state must be 1, and the count of its level for state 2
    // must reach the threshold, 7 at level 1.
    const capture at_stake = capture_for(army.chosen);
    return static_cast<int>(gastat[army.battle_city_num]) + 1 == static_cast<int>(at_stake) &&
           dss_count(gastat, army.lv, at_stake) >= guardian_of(army.lv).threshold;
}

// It builds on an army that is scaled already, so the difficulty counts twice.
void become_guardian(enemy_state& enemy) {
    const city_guardian& guardian = guardian_of(enemy.lv);
    const double factor = battle_lv(enemy.chosen);
    enemy.stat.maxhp = round_half_up(factor * (enemy.stat.maxhp + guardian.hp_add));
    // This reads the max HP just raised, so the line above must come first. On hard at level 1, an
    // army of 1000 HP gets 1.5 * 1280 = 1920 HP and 1.5 * 2120 = 3180 MP.
    enemy.stat.maxmp = round_half_up(factor * (enemy.stat.maxhp + guardian.mp_add));
    for (const attribute kind : five_stats) {
        if (guardian.raised[kind]) {
            enemy.stat[kind] = round_half_up(factor * (enemy.stat[kind] + enemy.lv));
        }
    }
    enemy.careerpic = guardian.careerpic;
    enemy.melee = guardian.melee;
    enemy.rates = {.poison = guardian.poison.value_or(enemy.rates.poison),
                   .burn = guardian.burn.value_or(enemy.rates.burn),
                   .blood = guardian.blood.value_or(enemy.rates.blood),
                   .icy = guardian.icy.value_or(enemy.rates.icy)};
}

void become_elite(enemy_state& enemy) {
    constexpr double factor = 1.2;
    // Lookups by level must be over by now: a level 8 city gives an elite of level 9, which has no
    // row in either table.
    ++enemy.lv;
    scale(enemy.stat, factor);
    // Max HP is scaled already, so 1000 HP become 1200 and the MP 1440, whatever the MP were
    // before.
    enemy.stat.maxmp = std::floor(enemy.stat.maxhp * factor);
    enemy.careerpic = elite_pic;
    enemy.melee = 0;
    enemy.rates.burn = {.atk_rate = 100, .def_rate = 100};
    enemy.rates.icy = {.atk_rate = 0, .def_rate = 50};
}

void become_circle_monster(enemy_state& enemy) {
    constexpr ailment_rate immune{.atk_rate = 0, .def_rate = 100};
    // The old SPD is read before the assignment replaces it, so it is the one stat that carries
    // over: 50 becomes 80.
    enemy.stat = {.maxhp = 3, .maxmp = 10, .str = 1, .intt = 1, .vit = 2500, .dex = 2500, .spd = enemy.stat.spd * 1.6};
    enemy.careerpic = circle_monster_pic;
    enemy.melee = 2;
    enemy.rates = {.poison = immune, .burn = immune, .blood = immune, .icy = immune};
}

} // namespace

double ap_cost(int point_number, difficulty chosen) {
    // A cost of 5 on hard is 7.5 and rounds to 8.
    return round_half_up(world_point_at(point_number).gacost * battle_lv(chosen));
}

const city_guardian& guardian_of(int level) {
    return guardians.at(static_cast<std::size_t>(level - 1));
}

enemy_state make_enemy(int point_number, difficulty chosen, const capture_states& gastat, dice& roll) {
    enemy_state enemy = defender_of(point_number, chosen);
    const int ran_enemy = roll.percent();
    if (point_number > last_city) {
        scale(enemy.stat, battle_lv(chosen));
    } else {
        reinforce(enemy, gastat);
        // Scaling after reinforce multiplies the conquest gains too: 20 STR and 6 gained make 26,
        // or 39 on hard. A level 1 guardian then has 1.5 * (39 + 1) = 60.
        scale(enemy.stat, battle_lv(chosen));
        if (guardian_is_due(enemy, gastat)) {
            become_guardian(enemy);
        }
        // Draws up to 5 give an elite, 6 to 10 a circle monster. Either may replace a guardian,
        // whose figures the elite then builds on.
        if (ran_enemy <= elite_up_to) {
            become_elite(enemy);
        } else if (ran_enemy <= circle_monster_up_to) {
            become_circle_monster(enemy);
        }
    }
    enemy.nowhp.set(enemy.stat.maxhp);
    enemy.nowmp = enemy.stat.maxmp;
    return enemy;
}

} // namespace quillmoor
