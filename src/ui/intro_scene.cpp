/*
 * Plays a timed scene as a chain of steps, each arranging the start of the next. Two one-shot
 * timers give the pauses, while listeners on the display tick move first the message box and then
 * the story text. Each listener takes itself off the tick before the scene goes on, so the two
 * movements never overlap. A tap on the GO picture ends the chain and raises finished.
 */
#include "ui/intro_scene.h"

#include <array>

namespace quillmoor {
namespace {

struct swing {
    /// Pixels per display tick.
    double step = 0;
    // A turning line, not a resting place: the box turns on the first tick that reaches or passes
    // it, and keeps the overshoot.
    double until_x = 0;
    bool ends_in_thunder = false;
};

// Each swing starts where the last one stopped. From x 125, five ticks of 18 reach 215, and seven
// of -16 then bring the box to 103.
constexpr std::array swings{
    swing{.step = 18, .until_x = 210},
    swing{.step = -16, .until_x = 110},
    swing{.step = 21, .until_x = 210, .ends_in_thunder = true},
    swing{.step = -17, .until_x = 140},
    swing{.step = 22, .until_x = 200},
    swing{.step = -19, .until_x = 130},
    swing{.step = 21, .until_x = 180},
};

} // namespace

intro_scene::intro_scene(display& root, sound_board& board, const language& lang)
    : stage(root), sounds(board), message_box_win_mc(stage, "message_box_win_pic0"),
      introtext_mc(stage, lang.picture("introtext")), go_mc(stage, "go_pic"), mcTimer20(stage.loop, 2s),
      mcTimer05(stage.loop, 500ms) {}

void intro_scene::open() {
    stage.attach(layer);
    layer.make<picture>({0, 0}, stage, "black_sp");
    mcTimer20.once(this, &intro_scene::open_act_1);
}

void intro_scene::open_act_1() {
    layer.attach(message_box_win_mc, {125, 200});
    message_box_win_mc.say("??");
    mcTimer20.once(this, &intro_scene::open_act_05);
}

void intro_scene::open_act_05() {
    stage.loop.ticked.add(this, &intro_scene::swing_act);
}

void intro_scene::swing_act() {
    const swing& now = swings.at(swings_done);
    double& x = message_box_win_mc.position.x;
    x += now.step;
    if (now.step > 0 ? x < now.until_x : x > now.until_x) {
        return;
    }
    if (now.ends_in_thunder) {
        sounds.play_effect(thouder_sound);
    }
    if (++swings_done == swings.size()) {
        stage.loop.ticked.remove(this, &intro_scene::swing_act);
        open_act_9();
    }
}

void intro_scene::open_act_9() {
    layer.clear();
    layer.make<picture>({200, 10}, stage, "devilking_pic0");
    mcTimer05.once(this, &intro_scene::open_act_10);
}

void intro_scene::open_act_10() {
    layer.clear();
    layer.attach(introtext_mc, {19, 494});
    sounds.play_music(open_sound);
    stage.loop.ticked.add(this, &intro_scene::move_introtext_mc);
}

void intro_scene::move_introtext_mc() {
    introtext_mc.position.y -= 2;
    // From y 494, at 2 pixels a tick, this takes 617 ticks.
    if (introtext_mc.position.y <= -740) {
        stage.loop.ticked.remove(this, &intro_scene::move_introtext_mc);
        layer.attach(go_mc, {740, 430});
        go_mc.tapped.once(this, &intro_scene::gotoreadme);
    }
}

void intro_scene::gotoreadme() {
    layer.detach();
    finished.raise();
}

} // namespace quillmoor
