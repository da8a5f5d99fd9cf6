/*
 * Plays the scene as a chain in which each step arms the next: open() and the first three acts
 * each wait two seconds on mcTimer20, the fourth act waits for a press of the stage, and the fifth
 * leaves the end to the arrow of the return block. The pictures and boxes are put on sp_devil, so
 * that one container takes the whole scene down.
 */
#include "battle/closing_scene.h"

namespace quillmoor {

closing_scene::closing_scene(const screen_kit& kit, progress_state& advance) : screen_kit(kit), progress(advance) {
    sp_menu_devilapp.arrow.tapped.add(this, &closing_scene::return_act_devilapp);
}

void closing_scene::open() {
    stage.attach(sp_devil);
    sp_devil.make<picture>({0, 0}, stage, "black_sp");
    mcTimer20.once(this, &closing_scene::devilapp_act1);
}

void closing_scene::devilapp_act1() {
    stranger.murmur(sp_devil, {125, 165});
    mcTimer20.once(this, &closing_scene::devilapp_act2);
}

void closing_scene::devilapp_act2() {
    stranger.murmur_louder();
    mcTimer20.once(this, &closing_scene::devilapp_act3);
}

void closing_scene::devilapp_act3() {
    stranger.detach();
    sp_devil.make<picture>({400, 170}, stage, "reward_rays_pic0").scale = 2;
    sp_devil.make<picture>({200, 10}, stage, "devilking_pic0");
    mcTimer20.once(this, &closing_scene::devilapp_act4);
}

void closing_scene::devilapp_act4() {
    sp_devil.attach(message_box_win_mc, {125, 316});
    message_box_win_mc.proclaim(strings.newbie17);
    message_box_win_mc.show_continue_mark();
    stage.pressed.once(this, &closing_scene::devilapp_act5);
}

void closing_scene::devilapp_act5() {
    message_box_win_mc.proclaim(strings.newbie18);
    message_box_win_mc.show_continue_mark(false);
    sp_devil.attach(sp_menu_devilapp);
}

void closing_scene::return_act_devilapp() {
    sp_devil.clear();
    sp_devil.detach();
    // The flag goes up before the save so that the save can hold it, and the event comes last,
    // when the scene is already down.
    progress.devil_first = true;
    saves.save_act();
    finished.raise();
}

} // namespace quillmoor
