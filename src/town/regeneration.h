// The dragon recovers a little every two seconds, on every screen but the battle's. Each step refreshes the status, so
// this is also what keeps the save no more than two seconds old.
#pragma once

#include "core/dragon.h"
#include "platform/event_loop.h"
#include "ui/hud.h"

namespace quillmoor {

class regeneration {
public:
    regeneration(event_loop& loop, hud& shown, dragon_state& player);

    /// The first step comes two seconds from now.
    void start() { recover_hp_time.start(); }
    void stop() { recover_hp_time.stop(); }

private:
    void recover_hp_act();

    hud& status;
    dragon_state& dragon;
    timer recover_hp_time;
};

} // namespace quillmoor
