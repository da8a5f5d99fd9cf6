// The banner that sweeps across the battle for two seconds, with a portrait, before a special or when one is turned
// back.
#pragma once

#include "ui/screen_kit.h"

#include <string>
#include <string_view>

namespace quillmoor {

/// The dragon as it stands in battle.
std::string dragon_figure(int dragon_kind);

class cut_in : screen_kit {
public:
    cut_in(const screen_kit& kit, container& battle_layer);

    /// Add a handler with `once` for each playing that something waits for.
    event<> ended;

    void play_dragon(int dragon_kind);
    void play_enemy(std::string_view portrait) { play(portrait, {770, 250}, 0, -30); }
    /// Takes it down without `ended`.
    void stop();

private:
    void play(std::string_view face, point face_place, double banner_x, double speed);
    void move_de_sp_effect() { de_sp_effect_mc.position.x += step; }
    void de_sp_effect_act();

    container& layer;
    picture de_sp_effect_mc{stage, "de_sp_effect"};
    picture de_sp_effect_mc_cover{stage, "de_sp_effect_cover"};
    picture close_up{stage};
    picture portrait_mc{stage};
    timer length{loop, 2s};
    /// Pixels per display tick.
    double step = 0;
};

} // namespace quillmoor
