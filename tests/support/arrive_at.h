// A test game whose dragon has just walked into a place: a building is entered, or a world point's dialog is open.
#pragma once

#include "support/test_game.h"
#include "world/geography.h"

namespace quillmoor {

/// Reads as a call, `auto game = arrive_at(building::temple, state);`, but is a class because a game cannot be moved.
/// The state must be past the map tutorial, and its dragon is put at the place's door. One display tick has passed.
class arrive_at : public test_game {
public:
    explicit arrive_at(map_place place, const game_state& state = past_the_tutorial(), std::string lang = "en");
};

/// The same state with the dragon at this map position.
game_state with_dragon_at(point position, game_state state = past_the_tutorial());

} // namespace quillmoor
