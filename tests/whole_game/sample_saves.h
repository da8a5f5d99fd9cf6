// Saved games from anywhere between the first minute and the last, made up by the dice.
#pragma once

#include "core/catalogue.h"
#include "core/game_state.h"
#include "platform/dice.h"

#include <iterator>

namespace quillmoor {

const auto& any_of(const auto& choices, dice& roll) {
    return choices[static_cast<std::size_t>(roll.index(static_cast<int>(std::size(choices))))];
}

/// Usually one win short of a milestone, with the dragon just above a building or a world point. It may be rich or
/// penniless, weak or unbeatable, and own nothing or a great deal.
game_state sample_save(const catalogue& known, dice& roll);

} // namespace quillmoor
