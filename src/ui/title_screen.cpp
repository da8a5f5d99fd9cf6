/*
 * Moves the logo and the title on the display tick after a short pause, each with a listener that
 * removes itself at its goal. The title's arrival brings in the remaining pictures and the Start
 * button, whose tap takes the layer off the stage and raises started.
 */
#include "ui/title_screen.h"

namespace quillmoor {

title_screen::title_screen(display& root, const language& lang)
    : stage(root), vesklogo_mc(stage, "vesklogo"), open_mc(stage, "open_pic0"),
      title_mc(stage, lang.picture("title_pic0")), title2_mc(stage, lang.picture("title2_pic0")),
      start2_mc(stage, lang.picture("start2_btn")), logotimer(stage.loop, 700ms) {}

void title_screen::open() {
    stage.attach(layer);
    layer.attach(vesklogo_mc, {320, 150});
    layer.attach(title_mc, {76, 480});
    logotimer.once(this, &title_screen::wait_timer);
}

void title_screen::wait_timer() {
    stage.loop.ticked.add(this, &title_screen::move_vesk_act);
    stage.loop.ticked.add(this, &title_screen::move_title0_act);
}

void title_screen::move_vesk_act() {
    vesklogo_mc.position.y -= 8;
    if (vesklogo_mc.position.y <= -125) {
        stage.loop.ticked.remove(this, &title_screen::move_vesk_act);
    }
}

void title_screen::move_title0_act() {
    title_mc.position += {-1.35, -12.5};
    // Only x is tested. It passes 25.8 on the 38th tick, with y then at 5; the logo stops on its
    // 35th.
    if (title_mc.position.x <= 25.8) {
        stage.loop.ticked.remove(this, &title_screen::move_title0_act);
        // Slipped in beneath the title, which was attached after the logo.
        layer.attach_at_depth(open_mc, 1);
        layer.attach(title2_mc, {201, 114});
        layer.attach(start2_mc, {631, 360});
        start2_mc.tapped.once(this, &title_screen::start_act);
    }
}

void title_screen::start_act() {
    layer.detach();
    started.raise();
}

} // namespace quillmoor
