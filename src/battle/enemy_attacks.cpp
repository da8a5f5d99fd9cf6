/*
 * Shows an enemy's attack with the one picture hit_mc and reports it through finished when a timer
 * runs out. Looks with a bome fly: the picture moves at each tick until it overlaps the dragon,
 * then turns into the burst. Looks without one stay in place for three seconds.
 */
#include "battle/enemy_attacks.h"

#include "platform/display/overlap.h"

namespace quillmoor {
namespace {

const attack_looks& pick(const enemy_looks& looks, attack_type type) {
    if (type == attack_type::normal) {
        return looks.normal;
    }
    return type == attack_type::magic ? looks.magic : looks.special;
}

} // namespace

enemy_attacks::enemy_attacks(const screen_kit& kit, container& battle_layer, const display_object& dragon_figure)
    : screen_kit(kit), layer(battle_layer), target(dragon_figure) {}

void enemy_attacks::play(attack begun, const enemy_looks& looks) {
    const attack_looks& shown = pick(looks, begun.type);
    const bool flies = !shown.bome.clip.empty();
    made = begun;
    bome = shown.bome;

    hit_mc.show(shown.hit.clip);
    layer.attach(hit_mc, flies ? point{800, 150} : point{230, 300});
    sounds.play_effect(made.critical ? crihit_sound : shown.hit.sound);
    if (flies) {
        // The first tick starts the clock, so a wait before it does not shorten the flight. A
        // special gets four seconds, other projectiles three.
        loop.ticked.once(this, &enemy_attacks::time_flight);
        loop.ticked.add(this, &enemy_attacks::move_hit_mc);
    } else {
        remove_battle_mc_timer.once(this, &enemy_attacks::remove_enemy_act_mc);
    }
}

void enemy_attacks::time_flight() {
    timer& length = made.type == attack_type::special ? remove_battle_mc_timer_de : remove_battle_mc_timer;
    length.once(this, &enemy_attacks::remove_enemy_act_mc);
}

void enemy_attacks::move_hit_mc() {
    hit_mc.position += {-15, 1};
    if (!overlaps(hit_mc, target)) {
        return;
    }
    // Without this the burst would drift on to the left and be started again at each tick that
    // still overlaps.
    loop.ticked.remove(this, &enemy_attacks::move_hit_mc);
    hit_mc.show(bome.clip);
    layer.attach(hit_mc, made.type == attack_type::special ? point{230, 260} : point{230, 280});
    sounds.stop_effect();
    sounds.play_explosion(bome.sound);
}

void enemy_attacks::remove_enemy_act_mc() {
    // A projectile that has not touched the dragon by now is still being moved, so the handler has
    // to go here as well.
    loop.ticked.remove(this, &enemy_attacks::move_hit_mc);
    hit_mc.detach();
    sounds.stop_explosion();
    finished.raise(made);
}

} // namespace quillmoor
