// Everything that outlives a launch, one record for each family. A screen is handed the records it uses; only the save
// sees the whole.
#pragma once

#include "core/clock_refill.h"
#include "core/dragon.h"
#include "core/inventory.h"
#include "core/progress.h"
#include "core/purse.h"
#include "core/volumes.h"
#include "core/world_points.h"

namespace quillmoor {

struct game_state {
    dragon_state dragon;
    purse_state purse;
    inventory owned;
    progress_state progress;
    position_state positions;
    volume_state volumes;
    clock_state clock;

    bool operator==(const game_state&) const = default;
};

inline game_state new_game(date_time launch) {
    return {.clock = {.mydate = launch, .old_mydate = launch, .dp_paid = launch}};
}

} // namespace quillmoor
