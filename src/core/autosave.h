// Saves the game when asked, but only once the event that asked has run to its end. An action is therefore saved whole,
// however early in it, and however often, a save is asked for.
#pragma once

#include "core/game_state.h"
#include "core/saved_game.h"
#include "platform/event_loop.h"

#include <utility>

namespace quillmoor {

class autosave {
public:
    autosave(event_loop& loop, saved_game& record, const game_state& live) : savedata(record), state(live) {
        loop.settled.add(this, &autosave::write_if_asked);
    }

    void save_act() { asked = true; }

private:
    void write_if_asked() {
        if (std::exchange(asked, false)) {
            savedata.write(state);
        }
    }

    saved_game& savedata;
    const game_state& state;
    bool asked = false;
};

} // namespace quillmoor
