/*
 * Moves a banner across the battle at a fixed number of pixels per tick, behind a portrait cut to
 * shape by a mask that stays where it is. One timer sets the length, and when it runs out stop()
 * takes everything down before ended is raised, so a handler may start another banner.
 */
#include "battle/cut_in.h"

#include "core/numbers.h"

namespace quillmoor {
namespace {

constexpr double banner_y = 150;

} // namespace

std::string dragon_figure(int dragon_kind) {
    return "dragon_pic" + std::to_string(dragon_kind);
}

cut_in::cut_in(const screen_kit& kit, container& battle_layer) : screen_kit(kit), layer(battle_layer) {
    de_sp_effect_mc_cover.position = {0, banner_y};
    close_up.touchable = false;
    portrait_mc.mask = &de_sp_effect_mc_cover;
}

// The portrait lies exactly over the standing dragon, so it is the close-up behind it that makes the banner a cut-in.
void cut_in::play_dragon(int dragon_kind) {
    play(dragon_figure(dragon_kind), {-250, 50}, -1600, 30);
    close_up.show("dragon_close_up_pic" + decimal(dragon_kind));
    layer.attach(close_up);
    // The portrait was already attached in play(); attaching it again after the close-up brings it
    // back in front.
    layer.attach(portrait_mc);
}

void cut_in::play(std::string_view face, point face_place, double banner_x, double speed) {
    step = speed;
    portrait_mc.show(face);
    layer.attach(de_sp_effect_mc, {banner_x, banner_y});
    layer.attach(portrait_mc, face_place);
    sounds.play_effect(battle_start_sound);
    loop.ticked.add(this, &cut_in::move_de_sp_effect);
    length.once(this, &cut_in::de_sp_effect_act);
}

void cut_in::stop() {
    // Without this the timer would still run out and raise ended for a banner that was taken down
    // early.
    length.stop();
    loop.ticked.remove(this, &cut_in::move_de_sp_effect);
    de_sp_effect_mc.detach();
    close_up.detach();
    portrait_mc.detach();
}

void cut_in::de_sp_effect_act() {
    stop();
    ended.raise();
}

} // namespace quillmoor
