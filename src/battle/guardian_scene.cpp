/*
 * Plays the arrival of a guardian as a chain of steps, each of which arms the next: a timer for
 * the murmurs, the loop's tick for the march, the timer again, and last a press on the stage.
 * Everything shown hangs on one layer, which is emptied at the end so that the same scene can be
 * opened again for another level.
 */
#include "battle/guardian_scene.h"

#include "battle/enemy_looks.h"
#include "world/enemy.h"

#include <string>

namespace quillmoor {
namespace {

constexpr point box_place{125, 310};
/// A guardian is placed by its bottom right corner, so at the end of its march it stands over the city.
constexpr point march_start{800, 240};
constexpr double march_step = 10;
// The march covers 800 - 260 = 540 in steps of 10, so it takes 54 ticks.
constexpr double march_end = 260;
constexpr point city_place{150, 236};

} // namespace

void guardian_scene::open(int level) {
    // Marked and saved before anything is shown, so a game closed halfway through does not
    // announce this guardian again.
    progress.backup2 = level;
    saves.save_act();

    stage.attach(layer);
    layer.make<picture>({0, 0}, stage, "black_sp");
    layer.make<picture>({0, 0}, stage, "map_small_pic0");
    layer.make<picture>(city_place - point{0, 10}, stage, "city_beacon_pic0");
    layer.make<picture>(city_place, stage, "city_small_pic" + std::to_string(level)).scale = 2.4;
    defender.make<picture>({0, 0}, stage, "guardian_glow_pic0");
    defender.make<picture>({0, 0}, stage, looks_of(guardian_of(level).careerpic).battle_enemy_mc);
    city_defender_timer.once(this, &guardian_scene::city_defender_1);
}

void guardian_scene::city_defender_1() {
    stranger.murmur(layer, box_place);
    city_defender_timer.once(this, &guardian_scene::city_defender_2);
}

void guardian_scene::city_defender_2() {
    stranger.murmur_louder();
    city_defender_timer.once(this, &guardian_scene::city_defender_3);
}

void guardian_scene::city_defender_3() {
    stranger.detach();
    layer.attach(defender, march_start);
    loop.ticked.add(this, &guardian_scene::move_defender);
}

void guardian_scene::move_defender() {
    defender.position.x -= march_step;
    if (defender.position.x <= march_end) {
        // The handler takes itself off, or the march would go on past the city. Emptying the
        // defender keeps this guardian's pictures out of the next opening.
        loop.ticked.remove(this, &guardian_scene::move_defender);
        defender.clear();
        defender.detach();
        city_defender_timer.once(this, &guardian_scene::city_defender_4);
    }
}

void guardian_scene::city_defender_4() {
    layer.attach(message_box_win_mc, box_place);
    message_box_win_mc.proclaim(strings.city_defender_coming);
    message_box_win_mc.show_continue_mark();
    stage.pressed.once(this, &guardian_scene::city_defender_end);
}

void guardian_scene::city_defender_end() {
    layer.clear();
    layer.detach();
    // Comes last, because a listener may open another scene at once.
    finished.raise();
}

} // namespace quillmoor
