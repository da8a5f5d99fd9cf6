// The saved game as text: one flat JSON object.
#pragma once

#include "core/catalogue.h"
#include "core/game_state.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace quillmoor {

/// Says in one line why a text cannot be used as a saved game.
class bad_save : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string write_save(const game_state& state);

/// Gives a state that every rule can be run on, or throws `bad_save`. A save that lacks a key or a field that the
/// writer gives it is refused, but for what older saves never held: skills, and the counts of items, which are brought
/// up to date. Keys it does not know are ignored, and an amount that indexes nothing is brought within bounds rather
/// than refused.
game_state read_save(std::string_view text, const catalogue& known, date_time launch);

} // namespace quillmoor
