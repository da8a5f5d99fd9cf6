/*
 * Builds a random saved game in steps that rest on each other: a number of stones is drawn, the
 * weakest points are captured up to that number, the dragon is grown to match, and its belongings
 * are drawn for the level reached. The dragon is then set down above a place. The choices come
 * from the one `dice` passed in, so an added or reordered roll changes what a given seed produces.
 */
#include "whole_game/sample_saves.h"

#include "battle/loot.h"
#include "support/fight_at.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <ranges>

namespace quillmoor {
namespace {

/// The world points from the weakest to the strongest.
std::array<int, ponum> order_of_conquest() {
    // Points are numbered from 1, and the stable sort leaves those of equal `galv` in the order of
    // their numbers.
    std::array<int, ponum> order{};
    std::iota(order.begin(), order.end(), 1);
    std::ranges::stable_sort(order, {}, [](int number) { return world_point_at(number).galv; });
    return order;
}

void conquer(game_state& state, int stones, dice& roll) {
    progress_state& progress = state.progress;
    for (const int number : order_of_conquest() | std::views::take(stones)) {
        progress.gastat[number] = static_cast<capture>(roll.roll(3));
    }
    state.purse.dss_num.gain(stones);
    progress.backup1 = roll.index(4);
    progress.backup2 = roll.index(stones / 12 + 1);
    // Rises at 3, 13, 23 stones and so on: 12 stones give 1, 13 give 2.
    progress.backup3 = (stones + 7) / 10;
    progress.backup10 = roll.roll(2) == 1;
    if (stones == 0) {
        progress.first_time = static_cast<tutorial_stage>(roll.index(2));
    }

    dragon_state& dragon = state.dragon;
    const auto earned = std::ranges::count_if(forms, [&](const form& each) { return each.dss <= stones; });
    // The highest form earned has the index `earned - 1`, so the dragon is in that form or one
    // below: three earned give 2 or 1. The floor of 0 covers a single form earned.
    dragon.dragon_kind = std::max(0, static_cast<int>(earned) - roll.roll(2));
    dragon.move_spd = forms.at(dragon.dragon_kind).move_spd;
    dragon.dragon_lv.gain(std::min(stones, max_dragon_lv));
    const int growth = stones * any_of(std::array{1, 10, 40}, roll);
    raise_base_stats(dragon, per_point(attribute::maxhp) * growth, growth);
    dragon.nowhp.set(roll.roll(static_cast<int>(exact_maxhp(dragon))));
    dragon.nowmp.set(roll.index(static_cast<int>(exact_maxmp(dragon))));
}

void furnish(game_state& state, int level, const catalogue& known, dice& roll) {
    inventory& owned = state.owned;
    for (int left = any_of(std::array{0, 1, 2, 3, 5, 12, 30}, roll); left > 0; --left) {
        owned.equ.push_back(make_equ(roll.roll(level), roll.roll(4), roll));
        owned.gain_item(make_item(roll.roll(level), known, roll));
        owned.gain_skill(make_skills(level, known, roll));
        if (roll.roll(3) == 1) {
            owned.equip(owned.equ.size() - 1);
            owned.equip_skill(owned.skills.size() - 1);
        }
    }
    // Comes after the loop, when what is worn is settled, and before `maxap_num`, which reads the
    // dragon.
    state.dragon.equ = equ_bonus(owned.equ_equed);
    state.dragon.skills = skills_effect(owned.skills_equed);
    state.purse.ap_num.set(roll.roll(4) == 1 ? 0 : maxap_num(state.dragon).value());
    state.purse.devilpower_num.set(any_of(std::array{0, 1, 20, 1000}, roll));
    state.purse.devilcoin_num.set(any_of(std::array{0, 200, 5000, 250'000}, roll));
}

} // namespace

game_state sample_save(const catalogue& known, dice& roll) {
    game_state state = past_the_tutorial();
    const int stones = any_of(std::array{0, 0, 2, 4, 9, 12, 14, 22, 34, 42, 52, 62, 75, 82, 92, 96, 99, 99, 100}, roll);
    conquer(state, stones, roll);
    furnish(state, std::min(1 + stones / 10, max_enemy_lv), known, roll);

    // `conquer` took the first `stones` points of this order, so this index is the next one to
    // fall. The cap keeps it in range when all are taken.
    const int next_point = order_of_conquest().at(std::min(stones, ponum - 1));
    const std::array<map_place, 8> places{building::blacksmith, building::temple, building::park, building::park,
                                          next_point,           next_point,       next_point,     roll.roll(ponum)};
    state = with_dragon_at(position_of(any_of(places, roll), state.positions) - point{0, distence}, state);
    return roll.roll(3) == 1 ? overwhelming(state) : state;
}

} // namespace quillmoor
