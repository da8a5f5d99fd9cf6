/*
 * Opens a battle from a world point's dialog and taps it through to its result.
 */
#include "support/fight_at.h"

namespace quillmoor {

fight_at::fight_at(int point_number, const game_state& state, std::string lang, difficulty chosen, double variant_draw)
    : arrive_at(point_number, state, std::move(lang)) {
    if (chosen != difficulty::normal) {
        tap(chosen == difficulty::hard ? "pre_battle_hard_btn0" : "pre_battle_hell_btn0");
    }
    // The dice are set before the attack is tapped, because variant_draw must be waiting when the
    // battle picks its enemy.
    luck(0.5).draws({variant_draw}).tap("attack_pic0").wait(2800ms);
}

fight_at& fight_at::command(std::string_view button) {
    wait_for(button).tap(button);
    return *this;
}

fight_at& fight_at::win(std::initializer_list<double> reward_draws) {
    // The reward draws go in late, so that the blow cannot use them up.
    command(claw_button).wait(2500ms).draws(reward_draws).wait(1600ms);
    return *this;
}

game_state overwhelming(game_state state) {
    state.dragon.equ.str = 100'000;
    state.dragon.equ.spd = 100'000;
    return state;
}

} // namespace quillmoor
