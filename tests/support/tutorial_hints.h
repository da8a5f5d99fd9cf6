// Following the map tutorial as a new player does, by its arrows.
#pragma once

#include "support/test_game.h"

namespace quillmoor {

bool shows_a_hint(const test_game& game);
/// Taps what the arrow points at; an arrow at a counter asks only for a touch and a moment to read.
void follow_hint(test_game& game);

} // namespace quillmoor
