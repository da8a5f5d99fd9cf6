/*
 * Works through a queue of milestones that is filled once for each win. Opening a scene takes it
 * off the queue, and the scene's `finished` event calls for the next, so no two of the queued
 * scenes overlap.
 */
#include "battle/milestone_scenes.h"

namespace quillmoor {

milestone_scenes::milestone_scenes(const screen_kit& kit, progress_state& advance, purse_state& currencies,
                                   inventory& owned, const catalogue& known, device& machine)
    : progress(advance), purse(currencies), chest(kit, advance, currencies, owned, known), closing(kit, advance),
      guardian(kit, advance), rating(kit, advance, currencies, machine) {
    // The prompt comes last, so nothing waits for it.
    chest.finished.add(this, &milestone_scenes::play_next);
    closing.finished.add(this, &milestone_scenes::play_next);
    guardian.finished.add(this, &milestone_scenes::play_next);
}

void milestone_scenes::play_those_due(int beaten_lv) {
    // Kept because the guardian may open only after an earlier scene has ended.
    enemy_lv = beaten_lv;
    waiting = milestones_due(progress, purse, enemy_lv);
    play_next();
}

void milestone_scenes::play_next() {
    if (waiting.empty()) {
        return;
    }
    // A copy, since the erase would invalidate a reference. It leaves the queue before its scene
    // opens, so `play_next` can be called again from there without repeating it.
    const milestone next = waiting.front();
    waiting.erase(waiting.begin());
    switch (next) {
    case milestone::devil_chest:
        chest.open();
        break;
    case milestone::closing_scene:
        closing.open();
        break;
    case milestone::city_guardian:
        guardian.open(enemy_lv);
        break;
    case milestone::rating_prompt:
        rating.open();
        break;
    }
}

} // namespace quillmoor
