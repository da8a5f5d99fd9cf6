// The result of a won battle: pays the rewards, shows them until a tap, and then raises the flag and lets the
// milestones play.
#pragma once

#include "battle/milestone_scenes.h"
#include "ui/screen_kit.h"
#include "world/enemy.h"
#include "world/world_screen.h"

namespace quillmoor {

class victory : screen_kit {
public:
    victory(const screen_kit& kit, dragon_state& player, purse_state& currencies, inventory& belongings,
            capture_states& captures, const catalogue& lists, world_screen& map, milestone_scenes& scenes);

    /// The closing tap. Whoever answers it ends the battle; the flag and the milestones follow on the bare map.
    event<> closed;

    void battle_win(container& battle_layer, const enemy_state& enemy);

private:
    void show_result(const std::vector<reward_line>& lines);
    void remove_winmc();

    dragon_state& dragon;
    purse_state& purse;
    inventory& owned;
    capture_states& gastat;
    const catalogue& known;
    world_screen& world;
    milestone_scenes& milestones;

    container result;
    enemy_state beaten;
};

} // namespace quillmoor
