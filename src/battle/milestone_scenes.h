// Plays the milestones that a win has brought, one after the other.
#pragma once

#include "battle/chest_scene.h"
#include "battle/closing_scene.h"
#include "battle/guardian_scene.h"
#include "battle/milestones.h"
#include "battle/rating_prompt.h"

#include <vector>

namespace quillmoor {

// Owns the four scenes and the queue that leads from one to the next. Its own view of progress and
// purse is read-only; the scenes get the writable ones.
class milestone_scenes {
public:
    milestone_scenes(const screen_kit& kit, progress_state& advance, purse_state& currencies, inventory& owned,
                     const catalogue& known, device& machine);

    void play_those_due(int beaten_lv);

private:
    void play_next();

    const progress_state& progress;
    const purse_state& purse;

    chest_scene chest;
    closing_scene closing;
    guardian_scene guardian;
    rating_prompt rating;

    // What is still to play after the current scene, the next one at the front.
    std::vector<milestone> waiting;
    int enemy_lv = 0;
};

} // namespace quillmoor
