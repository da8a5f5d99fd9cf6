/*
 * Starts a test game with the dragon 30 units above a place's position, then taps it through the
 * map and into the place.
 */
#include "support/arrive_at.h"

namespace quillmoor {

arrive_at::arrive_at(map_place place, const game_state& state, std::string lang)
    : test_game(with_dragon_at(position_of(place, state.positions) - point{0, 30}, state), std::move(lang)) {
    tap("trace_pic0").tap("gogopic").tap(stage_area.centre()).wait(display_tick);
}

game_state with_dragon_at(point position, game_state state) {
    state.positions.dragon_x = position.x;
    state.positions.dragon_y = position.y;
    return state;
}

} // namespace quillmoor
