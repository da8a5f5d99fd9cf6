// The one saved game in the local store, and the spare copy that stands in when it is found damaged.
#pragma once

#include "core/catalogue.h"
#include "core/game_state.h"

#include <optional>

namespace quillmoor {

class local_store;

class saved_game {
public:
    explicit saved_game(local_store& records) : store(records) {}

    /// Nothing means a new game. A save that cannot be used is moved aside, with a line on stderr, and the last one
    /// that loaded well is taken in its place.
    std::optional<game_state> load(const catalogue& known, date_time launch);
    /// Returns at once; the store writes in the background.
    void write(const game_state& state);

private:
    local_store& store;
};

} // namespace quillmoor
