#include "battle/cut_in.h"

namespace quillmoor {
namespace {

constexpr double banner_y = 150;

} // namespace

cut_in::cut_in(const screen_kit& kit, container& battle_layer) : screen_kit(kit), layer(battle_layer) {
    de_sp_effect_mc_cover.position = {0, banner_y};
    portrait_mc.mask = &de_sp_effect_mc_cover;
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
    length.stop();
    loop.ticked.remove(this, &cut_in::move_de_sp_effect);
    de_sp_effect_mc.detach();
    portrait_mc.detach();
}

void cut_in::de_sp_effect_act() {
    stop();
    ended.raise();
}

} // namespace quillmoor
