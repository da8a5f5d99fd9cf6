// What a sensible player does to get back to the world map from wherever the game has been left.
#pragma once

#include "support/test_game.h"

namespace quillmoor {

/// The HP and MP bars stand over most screens, and lead nowhere.
bool is_part_of_a_bar(std::string_view asset);

/// Follows hints, answers boxes, fights or flees and takes every way out, until nothing is open over the map and each
/// of its controls has been seen to work. Throws if that cannot be done.
void find_the_way_home(test_game& game, dice& roll);

} // namespace quillmoor
