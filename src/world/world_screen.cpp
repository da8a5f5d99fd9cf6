/*
 * Joins the map, the dragon, the buttons and the dialog, and turns what happens on them into
 * events for the rest of the game. A tap on the map sends the dragon off only if the go button has
 * armed it. Each step of the trip looks for a place: a building raises its own event, and a point
 * opens the dialog, which may lead to a battle or the shop.
 */
#include "world/world_screen.h"

namespace quillmoor {

// Members are initialised in the order of their declaration, whatever the order here. progress and
// positions must stay ahead of map, which reads them, and map ahead of traveller, which takes its
// container.
world_screen::world_screen(const screen_kit& kit, const dragon_state& dragon, purse_state& purse,
                           progress_state& conquests, position_state& saved_positions)
    : screen_kit(kit), progress(conquests), positions(saved_positions), traveller(kit, map.sp, dragon, positions),
      dialog(kit, dragon, purse) {
    connect_buttons();
    map.sp.tapped.add(this, &world_screen::move_monster);
    traveller.stepped.add(this, &world_screen::look_for_places);
    dialog.attack_paid.add(this, &world_screen::start_battle);
    dialog.battle_to_shop.add(this, &world_screen::send_to_shop);
}

void world_screen::connect_buttons() {
    buttons.trace_mc.tapped.add(this, &world_screen::trace_act);
    buttons.shop_btn_mc.tapped.add([this] { shop_asked.raise(); });
    buttons.menu_mc.tapped.add([this] { menu_tapped.raise(); });
    buttons.change_map_mc.tapped.add(this, &world_screen::change_map_act);
    buttons.no_battle_btn_mc0.tapped.add([this] { set_button_state(&button_state::no_battle, true); });
    buttons.no_battle_btn_mc1.tapped.add([this] { set_button_state(&button_state::no_battle, false); });
    buttons.gogo_mc.tapped.add(this, &world_screen::gogo_mc_act);
    buttons.gogo_check_mc.tapped.add(this, &world_screen::cancal_move);
}

void world_screen::open() {
    stage.attach_at_depth(map.sp, 0);
    stage.attach(buttons);
}

void world_screen::hide_buttons() {
    set_button_state(&button_state::menu_open, true);
    stage.attach(buttons.trace_mc);
}

void world_screen::restore_buttons() {
    set_button_state(&button_state::menu_open, false);
}

void world_screen::return_to_map(map_place from) {
    set_button_state(&button_state::at_blacksmith, false);
    sounds.change_place(music_code::world_map);
    traveller.set_down(position_of(from, positions) - point{0, distence});
}

void world_screen::set_button_state(bool button_state::*flag, bool value) {
    // A pointer to member lets one function set any of the flags, so that no change is made
    // without arranging the buttons again.
    controls.*flag = value;
    buttons.arrange(controls);
}

void world_screen::set_go_mode(bool armed) {
    set_button_state(&button_state::ready_to_go, armed);
    // While a destination is awaited, a press on the picture must not start a drag.
    map.picture_drags = !armed;
}

void world_screen::gogo_mc_act() {
    if (!dialog.is_open()) {
        set_go_mode(true);
    }
}

void world_screen::cancal_move() {
    set_go_mode(false);
    saves.save_act();
}

void world_screen::move_monster(point on_stage) {
    if (controls.ready_to_go) {
        // Disarming first makes each arming good for one trip. The tap comes in stage coordinates,
        // and to_local allows for how far the map has been dragged.
        set_go_mode(false);
        traveller.move_monster(map.sp.to_local(on_stage));
    }
}

// The overview hides what the dragon walks into, so battles go off; they stay off until the player says otherwise.
void world_screen::change_map_act() {
    if (!dialog.is_open()) {
        set_button_state(&button_state::no_battle, true);
        overview.open();
    }
}

void world_screen::trace_act() {
    map.sp.position = view_on(traveller.position());
}

void world_screen::look_for_places() {
    // With no_battle on, buildings are passed by as well as points.
    if (controls.no_battle || progress.first_time == tutorial_stage::map_pending) {
        return;
    }
    const std::optional<map_place> place = map.place_touched_by(traveller.sprite());
    if (!place) {
        return;
    }
    // The player can arm the next move while the dragon is still walking. Left armed, the picture
    // would not drag after the return.
    if (controls.ready_to_go) {
        cancal_move();
    }
    traveller.end_trip();
    if (const building* house = std::get_if<building>(&*place)) {
        enter(*house);
    } else {
        dialog.open(std::get<int>(*place));
    }
}

void world_screen::enter(building house) {
    // taking_over goes out first, so that whatever is open can close before the new music starts
    // and the building's own event follows.
    taking_over.raise();
    saves.save_act();
    switch (house) {
    case building::blacksmith:
        sounds.change_place(music_code::shop);
        set_button_state(&button_state::at_blacksmith, true);
        blacksmith_reached.raise();
        break;
    case building::temple:
        sounds.change_place(music_code::temple);
        temple_reached.raise();
        break;
    case building::park:
        sounds.change_place(music_code::temple, playpark_chinese_dance_sound);
        park_reached.raise();
        break;
    }
}

void world_screen::start_battle(int point_number, difficulty chosen) {
    taking_over.raise();
    // A shop that has just closed starts the map's music, but a battle opens in silence.
    sounds.stop_music();
    battle_ordered.raise(make_enemy(point_number, chosen, progress.gastat, roll));
}

void world_screen::send_to_shop() const {
    taking_over.raise();
    shop_asked.raise();
}

} // namespace quillmoor
