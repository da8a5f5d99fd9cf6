/*
 * Runs a battle as a chain of short steps, each of which sets a timer or waits for an event that
 * calls the next. A turn starts with ailments wearing off, goes through the choice and the attack,
 * and ends in a hit, a miss or a rebound; then it is handed to the other side or the battle ends.
 * The attacker, the chosen attack and defence and the damage are kept in members, because later
 * steps run long after the earlier ones have returned. The battle state exists only between
 * opening and end_battle, and no step may touch it outside that span.
 */
#include "battle/battle_screen.h"

#include "battle/enemy_looks.h"
#include "ui/boxes.h"

namespace quillmoor {
namespace {

struct defence_looks {
    std::string_view name;
    point place;
};

// Magic guard and flight share one picture. Flight needs one too, as the defence is raised before
// it is known whether the dragon gets away.
defence_looks looks_of(defence chosen) {
    constexpr point before_the_dragon{310, 160};
    constexpr point around_the_dragon{100, 140};
    switch (chosen) {
    case defence::guard:
        return {.name = "shield_pic0", .place = before_the_dragon};
    case defence::counter:
        return {.name = "shield_pic2", .place = before_the_dragon};
    case defence::magic_guard:
    case defence::flee:
        break;
    }
    return {.name = "stat_up_pic0", .place = around_the_dragon};
}

} // namespace

battle_screen::battle_screen(const screen_kit& kit, dragon_state& player, inventory& belongings,
                             tutorial_stage& first_time, world_screen& map, regeneration& recovery)
    : screen_kit(kit), dragon(player), owned(belongings), world(map), recover_hp(recovery),
      commands(kit, sp_battle, dragon, first_time) {
    // These links join the steps that wait on the player or on an animation; the remaining ones
    // are set up with a one-time call where they are needed.
    commands.attack_chosen.add(this, &battle_screen::command_attack);
    commands.items_chosen.add(&item_list, &battle_item_list::open);
    commands.defence_chosen.add(this, &battle_screen::command_defence);
    item_list.used.add(this, &battle_screen::use_item);
    item_list.cancelled.add(this, &battle_screen::atk);
    dragon_moves.finished.add(this, &battle_screen::atk_acount);
    enemy_moves.finished.add(this, &battle_screen::resolve_enemy_attack);
}

void battle_screen::open(const enemy_state& foe) {
    // HP must not come back over time during the fight; end_battle starts this again.
    recover_hp.stop();
    // The enemy is copied into the state, so wounds dealt here do not reach the caller's record.
    battle.emplace(foe, dragon.skills);
    scene.open(foe, dragon.dragon_kind);
    battletimer.once(this, &battle_screen::remove_battle_open);
}

void battle_screen::remove_battle_open() {
    sounds.change_place(battle->foe.careerpic == army_pic ? music_code::army_battle : music_code::other_battle);
    scene.reveal(battle->foe);
    atk();
}

// The dragon's turn.

void battle_screen::atk() {
    begin_turn(side::dragon);
    atk_time.once(&commands, &command_bar::offer_attacks);
}

void battle_screen::command_attack(attack_type type) {
    // The price is paid before the attack plays, so it is lost even if the attack misses or is
    // turned back.
    dragon.nowmp.pay(mp_cost(type, effective_stats(dragon).intt));
    status.mp_adj();
    dragon_moves.play(type);
}

void battle_screen::use_item(std::size_t index) {
    // The effect comes first, because it reads the stack that the next line takes from.
    item_effect(owned.item.at(index), dragon, *battle);
    owned.take_item(index);
    sounds.play_effect(recover_sound);
    status.hp_adj();
    status.mp_adj();
    // Using an item takes the place of the attack, so the turn passes straight to the enemy.
    def();
}

void battle_screen::atk_acount(attack made) {
    const defence enemy_def_type = enemy_defence(dragon, battle->foe, roll);
    if (enemy_def_type == defence::flee) {
        // An enemy that flees ends the battle without the won event.
        tell_of_flight("message_box_win_pic1", strings.newbie34);
        stage.pressed.once(this, &battle_screen::end_battle);
        return;
    }
    // Worked out before the outcome is known, because a rebound deals this same amount to the
    // attacker.
    damage = dragon_damage(made, enemy_def_type, dragon, *battle, roll);
    if (is_turned_back(made.type, enemy_def_type)) {
        banner.play_enemy(looks_of(battle->foe.careerpic).battle_enemy_effect_mc);
        banner.ended.once(this, &battle_screen::brace_for_rebound);
    } else {
        miss_acount(dragon_hits(made, dragon, *battle, roll));
    }
}

void battle_screen::brace_for_rebound() {
    damagewait.once(this, &battle_screen::rebound);
}

// The enemy's turn.

void battle_screen::def() {
    begin_turn(side::enemy);
    def_time.once(this, &battle_screen::def_act);
}

void battle_screen::def_act() {
    enemy_atk_type = enemy_attack_type(dragon, battle->foe, roll);
    commands.offer_defences();
}

void battle_screen::command_defence(defence chosen) {
    def_type = chosen;
    // This timer has already fired for def_act, so it is free to serve for the pause before the
    // shield.
    def_time.once(this, &battle_screen::raise_defence);
}

void battle_screen::raise_defence() {
    // A counter that will succeed has its own cut-in instead.
    if (!is_turned_back(enemy_atk_type, def_type)) {
        const defence_looks shown = looks_of(def_type);
        battle_shield_mc.show(shown.name);
        sp_battle.attach(battle_shield_mc, shown.place);
        shield_time.once(this, &battle_screen::lower_defence);
    }
    def_acount();
}

void battle_screen::def_acount() {
    const bool special = enemy_atk_type == attack_type::special;
    const bool fleeing = def_type == defence::flee;
    if (special) {
        banner.play_enemy(looks_of(battle->foe.careerpic).battle_enemy_effect_mc);
    }
    // The flight roll is made only if the player chose to flee. A failed flight goes on to the
    // attack at once, even for a special, while any other defence waits until the special's cut-in
    // has ended.
    if (fleeing && flight_succeeds(roll)) {
        tell_of_flight("message_box_win_pic0", strings.newbie35);
        stage.tapped.once(this, &battle_screen::end_battle);
    } else if (special && !fleeing) {
        banner.ended.once(this, &battle_screen::def_acount_act);
    } else {
        def_acount_act();
    }
}

void battle_screen::def_acount_act() {
    const attack begun = begin_enemy_attack(enemy_atk_type, battle->foe, roll);
    // Drawn after the attack has begun, so that the bars show the enemy as that step left it.
    scene.show_enemy_vitals(battle->foe);
    enemy_moves.play(begun, looks_of(battle->foe.careerpic));
}

void battle_screen::resolve_enemy_attack(attack made) {
    damage = enemy_damage(made, def_type, dragon, *battle, roll);
    if (is_turned_back(made.type, def_type)) {
        banner.play_dragon(dragon.dragon_kind);
        banner.ended.once(this, &battle_screen::rebound);
    } else {
        miss_acount(enemy_hits(made, dragon, *battle, roll));
    }
}

// How either turn goes on.

void battle_screen::begin_turn(side who) {
    attacker = who;
    battle->ailments_of(who).wear_off(roll);
    scene.show_icons(*battle);
}

void battle_screen::miss_acount(bool hits) {
    const side defender = opponent(attacker);
    if (hits) {
        scene.show_damage(defender, damage);
        wound(defender, damage);
        // Caught before the ailment step, so a new ailment already does damage in this same turn.
        battle->ailments_of(defender).catch_from(battle->ailments_of(attacker), roll);
        scene.show_icons(*battle);
    } else {
        scene.show_miss(defender);
    }

    // A defender that is already down is spared the ailment step. The wait of 1.6 seconds outlasts
    // the hit's number, which stays for 1.5, so the two numbers do not overlap.
    if (hp_of(defender).value() > 0) {
        waitsec.once(this, &battle_screen::secend_damage_step);
    } else {
        hand_over();
    }
}

void battle_screen::rebound() {
    scene.show_damage(attacker, damage);
    sounds.play_effect(crihit_sound);
    wound(attacker, damage);
    // A rebound brings no new ailments and skips the ailment damage of this turn.
    hand_over();
}

void battle_screen::secend_damage_step() {
    const side defender = opponent(attacker);
    const double maxhp = defender == side::dragon ? exact_maxhp(dragon) : battle->foe.stat.maxhp;
    // Taken from the HP left after the hit, and also after a miss. It falls on the defender, so
    // each side suffers at the end of the other's turn.
    const damage_over_time toll = battle->ailments_of(defender).toll(hp_of(defender).value(), maxhp);
    // Without an ailment the toll is 0, and no number is shown.
    if (toll.secend_damage > 0) {
        scene.show_damage(defender, toll);
        wound(defender, toll.secend_damage);
    }
    hand_over();
}

void battle_screen::hand_over() {
    // Checked after every kind of damage, as a rebound can bring down the attacker itself.
    if (hp_of(side::enemy).value() <= 0) {
        waitsec.once(this, &battle_screen::battle_win);
    } else if (hp_of(side::dragon).value() <= 0) {
        waitsec.once(this, &battle_screen::battle_lose);
    } else if (attacker == side::dragon) {
        def();
    } else {
        atk();
    }
}

guarded_pair& battle_screen::hp_of(side who) {
    return who == side::dragon ? dragon.nowhp : battle->foe.nowhp;
}

void battle_screen::wound(side who, double amount) {
    hp_of(who).pay(amount);
    if (who == side::dragon) {
        status.hp_adj();
    } else {
        scene.show_enemy_vitals(battle->foe);
    }
}

// The ways out.

void battle_screen::tell_of_flight(std::string_view box_picture, const std::string& words) {
    auto& box = sp_battle.make<message_box>({}, stage, box_picture);
    // The box is placed by its top left corner, so half its size is taken off: one 300 wide starts
    // 150 left of the centre.
    box.position = stage_area.centre() - point{box.width(), box.height()} * 0.5;
    box.proclaim(words);
}

void battle_screen::battle_win() {
    // No timer is set here, so the battle goes no further until the listener calls end_battle.
    won.raise(sp_battle, battle->foe);
}

void battle_screen::battle_lose() {
    sp_battle.make<picture>({0, 0}, stage, "outcome_shade_pic0");
    sp_battle.make<picture>({150, 175}, stage, "losepic");
    battle_end_timer2.once(this, &battle_screen::remove_losemc);
}

void battle_screen::remove_losemc() {
    // Has to come before end_battle, which saves the game, or the defeat's HP would be saved.
    dragon.nowhp = last_breath;
    status.hp_adj();
    end_battle();
}

void battle_screen::end_battle() {
    // The dragon may have fled while the enemy's cut-in was still running.
    banner.stop();
    scene.close();
    // The city is read from the battle, so the reset has to follow. The reset also ends the enemy
    // that the won event passed by reference.
    world.return_to_map(battle->foe.battle_city_num);
    battle.reset();
    recover_hp.start();
    saves.save_act();
}

} // namespace quillmoor
