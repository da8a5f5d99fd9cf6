// A battle from its opening to its end. The dragon and the enemy attack by turns; each step here does its share of the
// rules, shows the outcome, and names the step that follows.
#pragma once

#include "battle/battle_item_list.h"
#include "battle/battle_scene.h"
#include "battle/battle_state.h"
#include "battle/combat.h"
#include "battle/command_bar.h"
#include "battle/cut_in.h"
#include "battle/dragon_attacks.h"
#include "battle/enemy_attacks.h"
#include "town/regeneration.h"
#include "ui/screen_kit.h"
#include "world/world_screen.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quillmoor {

class battle_screen : screen_kit {
public:
    battle_screen(const screen_kit& kit, dragon_state& player, inventory& belongings, tutorial_stage& first_time,
                  world_screen& map, regeneration& recovery);

    /// With the layer on which to show the result. The battle stands still until `end_battle`.
    event<container&, const enemy_state&> won;

    void open(const enemy_state& foe);
    /// The one way back to the map, after a win, a loss or either side's flight.
    void end_battle();

private:
    void remove_battle_open();

    // The dragon's turn.
    void atk();
    void command_attack(attack_type type);
    void use_item(std::size_t index);
    void atk_acount(attack made);
    void brace_for_rebound();

    // The enemy's turn.
    void def();
    void def_act();
    void command_defence(defence chosen);
    void raise_defence();
    void lower_defence() { battle_shield_mc.detach(); }
    void def_acount();
    void def_acount_act();
    void resolve_enemy_attack(attack made);

    // How either turn goes on.
    void begin_turn(side who);
    void miss_acount(bool hits);
    /// A special that was turned back falls on the side that made it.
    void rebound();
    void secend_damage_step();
    void hand_over();
    guarded_pair& hp_of(side who);
    void wound(side who, double amount);

    // The ways out.
    void tell_of_flight(std::string_view box_picture, const std::string& words);
    void battle_win();
    void battle_lose();
    void remove_losemc();

    dragon_state& dragon;
    inventory& owned;
    world_screen& world;
    regeneration& recover_hp;

    std::optional<battle_state> battle;
    side attacker = side::dragon;
    /// The enemy chooses before the player defends, but in secret.
    attack_type enemy_atk_type = attack_type::normal;
    defence def_type = defence::guard;
    /// Of this turn's attack.
    double damage = 0;

    battle_scene scene{*this};
    container& sp_battle = scene.sp_battle;
    cut_in banner{*this, sp_battle};
    command_bar commands;
    battle_item_list item_list{*this, sp_battle, owned.item};
    dragon_attacks dragon_moves{*this, sp_battle, banner, dragon};
    enemy_attacks enemy_moves{*this, sp_battle, scene.target()};
    picture battle_shield_mc{stage};

    timer battletimer{loop, 2s};
    timer atk_time{loop, 800ms};
    timer def_time{loop, 1s};
    timer shield_time{loop, 2500ms};
    timer damagewait{loop, 500ms};
    timer waitsec{loop, 1600ms};
    timer battle_end_timer2{loop, 3s};
};

} // namespace quillmoor
