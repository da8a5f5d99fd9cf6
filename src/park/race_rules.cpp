/*
 * Limits the stake, checks the bet, runs the race tick by tick and turns the finish into prizes.
 * `race_run` knows nothing of the bet: prediction and podium meet only in `rolls_earned`, whose
 * counts `give_prize` then rolls out.
 */
#include "park/race_rules.h"

#include "battle/loot.h"
#include "core/world_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace quillmoor {
namespace {

constexpr double max_stake = 9999;
/// Pixels per display tick.
constexpr double longest_step = 2;

// The total runs from 60 percent at race level 1 to 97 at level 5.
constexpr int base_prize_rate = 60;
/// What each race level adds to that.
constexpr std::array<int, max_race_lv> race_dragon_lv_rate{0, 15, 25, 32, 37};
constexpr int prize_grade = 1;

} // namespace

int highest_city_lv(const capture_states& gastat) {
    // The search stops at level 1 without needing a capture there.
    int level = max_enemy_lv;
    while (level > 1 && dss_count(gastat, level) == 0) {
        --level;
    }
    return level;
}

double bounded_stake(double wanted, int city_lv, double ap_owned) {
    // With 5000 AP, a wish for 12000 is first cut to 9999 and then to 5000.
    return std::min(std::clamp<double>(wanted, lv_ap_cost(city_lv), max_stake), ap_owned);
}

std::optional<race_refusal> check_bet(const race_bet& bet, double ap_owned) {
    if (bet.dragon_race_AP < lv_ap_cost(bet.current_city_lv) || bet.dragon_race_AP > ap_owned) {
        return race_refusal::too_little_ap;
    }
    if (bet.medals.golden == 0) {
        return race_refusal::no_golden_medal;
    }
    if (bet.medals.silver == 0) {
        return race_refusal::no_silver_medal;
    }
    return std::nullopt;
}

race_run::race_run(int entrants, dice& roll) {
    // Equal lots are kept side by side, so no runner drops out of the order.
    std::multimap<double, int> by_lot;
    for (int number = entrants; number >= 1; --number) {
        by_lot.emplace(roll.uniform(), number);
    }
    for (const auto& [lot, number] : by_lot) {
        rundown.push_back({.number = number});
    }
}

void race_run::step(dice& roll) {
    for (runner& each : rundown) {
        // Checked for each runner, since the second one home ends the race in mid-tick and those
        // later in the order must stay put.
        if (over() || each.number == home.golden) {
            continue;
        }
        each.x += longest_step * roll.uniform();
        if (each.x >= finish_x) {
            (home.golden == 0 ? home.golden : home.silver) = each.number;
        }
    }
}

prize_rolls rolls_earned(const race_bet& bet, podium finishers) {
    // A stake of 25 at a cost of 10 gives 3; then both right make 6 rolls, the winner alone 5 and
    // the runner-up alone 4.
    const double base = std::ceil(bet.dragon_race_AP / lv_ap_cost(bet.current_city_lv));
    const auto base_times = [base](double factor) { return static_cast<int>(std::ceil(factor * base)); };
    const int rate = base_prize_rate + race_dragon_lv_rate.at(bet.dragon_race_lv - 1);
    const bool golden_right = finishers.golden == bet.medals.golden;
    const bool silver_right = finishers.silver == bet.medals.silver;

    if (golden_right && silver_right) {
        return {.count = base_times(2), .sure = 5, .rate = rate};
    }
    if (golden_right) {
        return {.count = base_times(1.5), .sure = 3, .rate = rate};
    }
    if (silver_right) {
        return {.count = base_times(1.2), .sure = 2, .rate = rate};
    }
    return {.count = 1, .sure = 1, .rate = rate};
}

std::vector<dragon_equ> give_prize(const race_bet& bet, podium finishers, dice& roll) {
    const prize_rolls rolls = rolls_earned(bet, finishers);
    std::vector<dragon_equ> won;
    for (int made = 0; made < rolls.count; ++made) {
        // `percent` gives 1..100, so 100 cannot fail; a sure roll still uses up a draw.
        if (roll.percent() <= (made < rolls.sure ? 100 : rolls.rate)) {
            won.push_back(make_equ(bet.current_city_lv, prize_grade, roll));
        }
    }
    return won;
}

} // namespace quillmoor
