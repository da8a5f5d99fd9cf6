// The one world point that moves. It sets out from its home 20 seconds after the launch, takes a new course every 20
// seconds, and flies out at one edge of the world and in at the other.
#pragma once

#include "world/world_map.h"

namespace quillmoor {

class phoenix {
public:
    phoenix(event_loop& main_loop, dice& chance, world_map& world, point home);

private:
    void change_dir();
    void change_dir_act();

    event_loop& loop;
    dice& roll;
    world_map& map;
    timer fly_timer;
    point position;
    /// Pixels per display tick.
    point fly;
};

} // namespace quillmoor
