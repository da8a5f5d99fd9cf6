// The dragon race: what may be staked, how the runners advance, and what a prediction wins. Entrants are known by the
// numbers they wear, from 1.
#pragma once

#include "core/progress.h"
#include "core/records.h"
#include "platform/dice.h"

#include <optional>
#include <vector>

namespace quillmoor {

inline constexpr int max_race_lv = 5;

constexpr int entrant_count(int dragon_race_lv) {
    return dragon_race_lv + 3;
}

/// The entrants in first and second place, as predicted or as run; 0 is none yet.
struct podium {
    int golden = 0;
    int silver = 0;
};

/// All that the player sets up in the lobby.
struct race_bet {
    /// Decides the smallest stake and the level of the prizes.
    int current_city_lv = 1;
    int dragon_race_lv = 1;
    /// The stake.
    double dragon_race_AP = 0;
    podium medals;
};

/// The highest level of which a world point has been captured, and 1 before any has.
int highest_city_lv(const capture_states& gastat);

/// The AP owned bounds the stake last, so a player short of the minimum is left with a stake below it.
double bounded_stake(double wanted, int city_lv, double ap_owned);

enum class race_refusal { too_little_ap, no_golden_medal, no_silver_medal };

/// The first reason why the race cannot start, if there is one.
std::optional<race_refusal> check_bet(const race_bet& bet, double ap_owned);

/// One race, from the start signal until the second runner is home.
class race_run {
public:
    static constexpr double start_x = 10;
    static constexpr double finish_x = 700;

    struct runner {
        int number = 0;
        double x = start_x;
    };

    /// Draws the order in which the runners take their steps, which settles a dead heat.
    race_run(int entrants, dice& roll);

    /// One display tick. The winner stands where it crossed the line, and everyone does once the race is over.
    void step(dice& roll);

    const std::vector<runner>& runners() const { return rundown; }
    podium finishers() const { return home; }
    bool over() const { return home.silver != 0; }

private:
    std::vector<runner> rundown;
    podium home;
};

struct prize_rolls {
    int count = 0;
    /// So many of the first rolls win whatever the dice say.
    int sure = 0;
    /// The chance of each of the others, in percent.
    int rate = 0;
};

prize_rolls rolls_earned(const race_bet& bet, podium finishers);

/// The pieces won: never none, and at the highest stakes thousands.
std::vector<dragon_equ> give_prize(const race_bet& bet, podium finishers, dice& roll);

} // namespace quillmoor
