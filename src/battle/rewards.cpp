/*
 * Turns a beaten enemy into loot, a capture and EXP, writing each straight into the player's state
 * and returning what the result screen needs to show. The three steps can be told apart by what
 * they change: the inventory, the captures with the purse, and the dragon. Nothing here saves or
 * draws.
 */
#include "battle/rewards.h"

#include "battle/loot.h"
#include "core/numbers.h"

#include <algorithm>
#include <array>

namespace quillmoor {
namespace {

/// The highest roll of 100 that gives each thing, before luck.
struct drop_odds {
    int item = 0;
    // Shares its roll with the item, so only the part above `item` gives a card: 51 and 52 at the
    // first difficulty.
    int card = 0;
    /// By grade. An army never drops the last grade given.
    std::array<int, 4> equ{};
    // How many entries of `equ` are in use; the rest stay zero.
    int grades = 0;
};

/// By difficulty.
constexpr std::array odds_by_difficulty{
    drop_odds{.item = 50, .card = 52, .equ = {80, 90}, .grades = 2},
    drop_odds{.item = 55, .card = 59, .equ = {60, 75, 80}, .grades = 3},
    drop_odds{.item = 60, .card = 66, .equ = {50, 70, 85, 90}, .grades = 4},
};

constexpr int circle_monster_exp_factor = 10;

// The limits rise with the grade, so the first one that holds the roll decides. At the third
// difficulty a 60 gives grade 2, and an 88 gives grade 4, but nothing from an army.
std::optional<int> grade_dropped(const drop_odds& odds, bool army, int rolled) {
    const int best = army ? odds.grades - 1 : odds.grades;
    for (int grade = 1; grade <= best; ++grade) {
        if (rolled <= odds.equ.at(static_cast<std::size_t>(grade - 1))) {
            return grade;
        }
    }
    return std::nullopt;
}

/// 1 for the levels up to 10, 2 up to 20, and so on.
int level_step(const dragon_state& dragon) {
    return (static_cast<int>(dragon.dragon_lv.value()) + 9) / 10;
}

} // namespace

spoils take_spoils(const enemy_state& enemy, int skills_lucky, inventory& owned, const catalogue& known, dice& roll) {
    const drop_odds& odds = odds_by_difficulty.at(static_cast<std::size_t>(enemy.chosen) - 1);
    // Luck lowers the roll: at the first difficulty a 58 with 10 luck becomes 48 and gives an
    // item. The result may fall below 1, which still counts as an item. Equipment has a roll of
    // its own, so it can drop beside either.
    const int make_item_ran = roll.percent() - skills_lucky;
    const int make_equ_ran = roll.percent() - skills_lucky;

    spoils taken;
    if (make_item_ran <= odds.item) {
        taken.item = owned.gain_item(make_item(enemy.lv, known, roll));
    } else if (make_item_ran <= odds.card) {
        taken.card = owned.gain_skill(make_skills(enemy.lv, known, roll));
    }
    if (const auto equ_lv = grade_dropped(odds, enemy.careerpic == army_pic, make_equ_ran)) {
        taken.piece = owned.equ.emplace_back(make_equ(enemy.lv, *equ_lv, roll));
    }
    return taken;
}

bool capture_point(const enemy_state& enemy, capture_states& gastat, purse_state& purse) {
    capture& held = gastat[enemy.battle_city_num];
    // Has to be read before the state is raised, as `held` refers to the stored entry.
    const bool first = held == capture::none;
    // Taking the larger keeps a point won at a higher difficulty from dropping when it is won
    // again at a lower one. This relies on the order of the `capture` values.
    held = std::max(held, capture_for(enemy.chosen));
    if (first) {
        purse.dss_num.gain(1);
    }
    return first;
}

experience gain_experience(const enemy_state& enemy, dragon_state& dragon) {
    const int factor = enemy.careerpic == circle_monster_pic ? circle_monster_exp_factor : 1;
    const int gaexp = world_point_at(enemy.battle_city_num).gaexp;
    experience gained{.gaexp_temp = round_half_up(gaexp * factor * battle_lv(enemy.chosen))};
    dragon.dragon_exp.gain(gained.gaexp_temp);

    // A single check and not a loop, so one win raises one level at most; the price is paid and
    // the rest stays.
    if (const auto need = next_level_exp(dragon); need && dragon.dragon_exp.value() >= *need) {
        dragon.dragon_exp.pay(*need);
        dragon.dragon_lv.gain(1);
        // Read after the level has gone up: rising from 10 to 11 already counts as step 2.
        const int step = level_step(dragon);
        raise_base_stats(dragon, per_point(attribute::maxhp) * step, step);
        gained.lv_up_num = step;
    }
    return gained;
}

} // namespace quillmoor
