// The world as the rest of the game meets it: the map with the dragon, the buttons over it, the overview and the
// pre-battle dialog. Every other screen is opened from here, and comes back here.
#pragma once

#include "core/progress.h"
#include "core/purse.h"
#include "ui/screen_kit.h"
#include "world/enemy.h"
#include "world/geography.h"
#include "world/map_buttons.h"
#include "world/overview_map.h"
#include "world/phoenix.h"
#include "world/pre_battle_dialog.h"
#include "world/travel.h"
#include "world/tutorial.h"
#include "world/world_map.h"

namespace quillmoor {

class world_screen : screen_kit {
public:
    world_screen(const screen_kit& kit, const dragon_state& dragon, purse_state& purse, progress_state& conquests,
                 position_state& saved_positions);

    event<> menu_tapped;
    /// By the shop button, or by FILL with no DP left.
    event<> shop_asked;

    /// Comes just before a building, a battle or FILL's shop: whatever the player has open must close.
    event<> taking_over;
    /// The trip is over, the building's music plays and a save is asked for.
    event<> blacksmith_reached;
    event<> temple_reached;
    event<> park_reached;
    /// The AP are paid and a save is asked for.
    event<const enemy_state&> battle_ordered;

    /// Puts the map at the bottom of the stage, and its buttons on top.
    void open();
    /// Does nothing once the tutorial is done.
    void start_tutorial(const menu_controls& menu_bar) { guide.start(menu_bar); }

    /// For the main menu, once it is up: it takes the place of all but the trace button, which comes to lie on it.
    void hide_buttons();
    void restore_buttons();

    /// What is attached here moves with the map.
    container& map_layer() { return map.sp; }
    /// Shows the flag of the point's capture state as it now is.
    void raise_flag(int point_number) { map.raise_flag(point_number); }
    /// The way back from a building or a battle: the map's music plays, and the dragon, in its present form, stands
    /// just above the place. It does not save.
    void return_to_map(map_place from);

private:
    void connect_buttons();
    void set_button_state(bool button_state::*flag, bool value);
    void set_go_mode(bool armed);
    void gogo_mc_act();
    void cancal_move();
    void move_monster(point on_stage);
    void change_map_act();
    void trace_act();

    void look_for_places();
    void enter(building house);
    void start_battle(int point_number, difficulty chosen);
    void send_to_shop() const;

    progress_state& progress;
    position_state& positions;
    button_state controls;

    world_map map{*this, progress.gastat, positions};
    phoenix wanderer{loop, roll, map, position_of(phoenix_point, positions)};
    travel traveller;
    map_buttons buttons{stage};
    overview_map overview{*this, traveller};
    pre_battle_dialog dialog;
    tutorial guide{*this, progress.first_time, map, buttons, overview};
};

} // namespace quillmoor
