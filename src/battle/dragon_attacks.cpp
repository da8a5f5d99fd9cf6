/*
 * Stages each of the dragon's attacks as a chain of timers that ends in finish(), which clears the
 * pictures and raises finished. A claw or a breath waits out wind_up first; a special waits for
 * the banner to end, and then runs as a flurry or as a great claw and a fire ball, according to
 * the form. The attack in progress is kept in made, and pictures and timers are shared, so one
 * attack has to finish before the next play().
 */
#include "battle/dragon_attacks.h"

#include <array>
#include <cstddef>

namespace quillmoor {
namespace {

struct form_looks {
    std::string_view claw = "battle_act_pic0";
    std::string_view critical_claw = "battle_act_cri_pic0";
    /// Empty for a form that breathes a stream instead.
    std::string_view fire_ball{};
    std::string_view explosion;
    /// Otherwise the special is one great claw and a fire ball.
    bool special_is_flurry = false;
};

// The position is the dragon_kind, so the order has to follow that of forms. A form without a fire
// ball needs special_is_flurry, because the other special throws one without checking.
constexpr std::array<form_looks, forms.size()> looks_by_form{
    form_looks{.explosion = "shadow_explo_pic", .special_is_flurry = true},
    form_looks{.fire_ball = "shadow_fire_ball_pic0", .explosion = "shadow_explo_pic", .special_is_flurry = true},
    form_looks{.fire_ball = "fire_ball_pic0", .explosion = "fire_explo_pic"},
    form_looks{.claw = "dark_claw_pic0",
               .critical_claw = "dark_cri_claw_pic0",
               .fire_ball = "dark_fire_ball_pic0",
               .explosion = "dark_fire_explo_pic"},
    form_looks{.claw = "devil_claw_pic0",
               .critical_claw = "devil_cri_claw_pic0",
               .fire_ball = "devil_fire_ball_pic0",
               .explosion = "devil_fire_explo_pic"},
};

constexpr point claw_place{400, 200};
constexpr int strikes_per_claw = 4;

const form_looks& looks_of(const dragon_state& dragon) {
    return looks_by_form.at(static_cast<std::size_t>(dragon.dragon_kind));
}

} // namespace

dragon_attacks::dragon_attacks(const screen_kit& kit, container& battle_layer, cut_in& banner,
                               const dragon_state& player)
    : screen_kit(kit), layer(battle_layer), intro(banner), dragon(player) {}

void dragon_attacks::play(attack_type type) {
    // A fresh value also drops the critical flag that an earlier claw may have left.
    made = {.type = type};
    switch (type) {
    case attack_type::normal:
        wind_up.once(this, &dragon_attacks::claw);
        break;
    case attack_type::magic:
        wind_up.once(this, &dragon_attacks::breathe);
        break;
    case attack_type::special:
        intro.play_dragon(dragon.dragon_kind);
        intro.ended.once(this, &dragon_attacks::special);
        break;
    }
}

void dragon_attacks::claw() {
    // The result is stored in made and not just shown, so that whoever reckons the damage from
    // finished gets the same answer that the player saw.
    made.critical = claw_is_critical(dragon, roll);
    slash(made.critical);
    claw_time.once(this, &dragon_attacks::finish);
}

void dragon_attacks::slash(bool critical) {
    battle_act_mc0.show(critical ? looks_of(dragon).critical_claw : looks_of(dragon).claw);
    layer.attach(battle_act_mc0, claw_place);
    sounds.play_effect(critical ? crihit_sound : normal_atk_sound);
}

void dragon_attacks::breathe() {
    if (looks_of(dragon).fire_ball.empty()) {
        breath.play(layer, {380, 250}, "shadow_atk_pic");
        explode();
    } else {
        throw_fire_ball();
    }
}

void dragon_attacks::special() {
    if (looks_of(dragon).special_is_flurry) {
        // Both claws strike four times, one every 1000 ms and the other every 1200 ms. The slower
        // ends at 4800 ms and its last picture goes 800 ms later, which makes the 5600 ms of
        // flurry_time.
        first_claw.start();
        second_claw.start();
        flurry_time.once(this, &dragon_attacks::finish);
    } else {
        // The critical look and sound are for show here: made.critical stays false, since a
        // special is not rolled for it.
        slash(true);
        wind_up.once(this, &dragon_attacks::throw_fire_ball);
    }
}

void dragon_attacks::throw_fire_ball() {
    // In a special the great claw is still on show at this point; after a breath's wind-up there
    // is nothing to remove.
    battle_act_mc0.detach();
    fire_ball_mc.show(looks_of(dragon).fire_ball);
    layer.attach(fire_ball_mc, {340, 230});
    sounds.play_effect(fire_ball_sound);
    loop.ticked.add(this, &dragon_attacks::fire_ball_move);
}

void dragon_attacks::fire_ball_move() {
    // From x = 340 the ball needs 58 ticks to pass 570, and ends at 572, 404. The flight is
    // counted in ticks, so its length in seconds follows the display's rate.
    fire_ball_mc.position += {4, 3};
    if (fire_ball_mc.position.x >= 570) {
        loop.ticked.remove(this, &dragon_attacks::fire_ball_move);
        fire_ball_mc.detach();
        explode();
    }
}

void dragon_attacks::explode() {
    explosion.play(layer, {440, 320}, looks_of(dragon).explosion);
    sounds.play_effect(sp_atk_sound);
    explosion_time.once(this, &dragon_attacks::finish);
}

void dragon_attacks::finish() {
    // One ending serves all the attacks, so it also stops pictures that this one may not have
    // used.
    battle_act_mc0.detach();
    breath.stop();
    explosion.stop();
    finished.raise(made);
}

dragon_attacks::flip_book::flip_book(display& root, game_time period, int frame_count)
    : picture(root), pages(root.loop, period), count(frame_count) {
    pages.ticked.add(this, &flip_book::turn_page);
}

void dragon_attacks::flip_book::play(container& battle_layer, point at, std::string_view stem) {
    name = stem;
    frame = 0;
    show(name + "0");
    battle_layer.attach(*this, at);
    pages.start();
}

void dragon_attacks::flip_book::stop() {
    pages.stop();
    detach();
}

void dragon_attacks::flip_book::turn_page() {
    // The count wraps the pages: with six frames, 5 is followed by 0. The book turns until stop()
    // is called.
    frame = (frame + 1) % count;
    show(name + std::to_string(frame));
}

dragon_attacks::flurry::flurry(const screen_kit& kit, container& battle_layer, std::string_view claw, game_time period)
    : screen_kit(kit), layer(battle_layer), claw_mc(stage, claw), beat(loop, period, strikes_per_claw) {
    beat.ticked.add(this, &flurry::strike);
}

void dragon_attacks::flurry::strike() {
    layer.attach(claw_mc, claw_place);
    sounds.play_effect(normal_atk_sound);
    // The picture goes after 800 ms, before the next strike of either claw, so that each strike is
    // seen as a new one.
    shown.once(this, &flurry::withdraw);
}

} // namespace quillmoor
