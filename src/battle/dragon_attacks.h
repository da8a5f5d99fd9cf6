// The dragon's claw, breath and special as they are seen and heard, from the command to the moment the damage is told.
#pragma once

#include "battle/combat.h"
#include "battle/cut_in.h"
#include "core/dragon.h"
#include "ui/screen_kit.h"

#include <string>
#include <string_view>

namespace quillmoor {

class dragon_attacks : screen_kit {
public:
    dragon_attacks(const screen_kit& kit, container& battle_layer, cut_in& banner, const dragon_state& player);

    /// With the attack as it was made: whether a claw is critical is rolled as it strikes.
    event<attack> finished;

    void play(attack_type type);

private:
    /// Numbered pictures shown in turn, round and round.
    class flip_book : public picture {
    public:
        flip_book(display& root, game_time period, int frame_count);

        void play(container& battle_layer, point at, std::string_view stem);
        void stop();

    private:
        void turn_page();

        timer pages;
        int count;
        int frame = 0;
        std::string name;
    };

    /// One claw's share of the young forms' special: four strikes at a steady beat.
    class flurry : screen_kit {
    public:
        flurry(const screen_kit& kit, container& battle_layer, std::string_view claw, game_time period);

        void start() { beat.start(); }

    private:
        void strike();
        void withdraw() { claw_mc.detach(); }

        container& layer;
        picture claw_mc;
        timer beat;
        timer shown{loop, 800ms};
    };

    void claw();
    void slash(bool critical);
    void breathe();
    void special();
    void throw_fire_ball();
    void fire_ball_move();
    void explode();
    void finish();

    container& layer;
    cut_in& intro;
    const dragon_state& dragon;
    attack made;

    picture battle_act_mc0{stage};
    picture fire_ball_mc{stage};
    flip_book breath{stage, 100ms, 6};
    flip_book explosion{stage, 500ms, 3};
    flurry first_claw{*this, layer, "battle_act_pic0", 1000ms};
    flurry second_claw{*this, layer, "battle_act_pic1", 1200ms};

    timer wind_up{loop, 1s};
    timer claw_time{loop, 1500ms};
    timer explosion_time{loop, 2500ms};
    /// Until the last strike of the slower claw has gone.
    timer flurry_time{loop, 5600ms};
};

} // namespace quillmoor
