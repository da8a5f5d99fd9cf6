/*
 * Takes the game from launch to the map and joins the screens by events. The steps form a chain of
 * callbacks: the language loader opens the title, the title's start loads a saved game, and
 * without one the intro plays first. Both ways meet in world_act, which builds the main scene from
 * the shared state and connects it. After that the clock's ticks and the device's events drive the
 * methods here.
 */
#include "game_root.h"

#include "battle/battle_screen.h"
#include "battle/victory.h"
#include "core/autosave.h"
#include "menus/main_menu.h"
#include "menus/park_notice.h"
#include "park/park_screen.h"
#include "town/blacksmith.h"
#include "town/regeneration.h"
#include "town/shop.h"
#include "town/temple.h"
#include "ui/hud.h"
#include "ui/screen_kit.h"
#include "world/world_screen.h"

namespace quillmoor {

/// One object for each screen of the main scene, lower rooms first. Each is given only what it uses.
struct game_root::world_scene {
    explicit world_scene(game_root& owner) : root(owner) {}

    // Members are initialised in the order written, and the initialisers below read those above.
    // So root stays first, and a screen comes after everything it is handed, as notice comes after
    // map.
    game_root& root;
    display& stage = root.platform.stage;
    game_state& state = root.state;
    // value() throws while the catalogue is empty, so the scene can be built only after
    // localeCallback has filled it.
    const catalogue& known = root.known.value();

    autosave saves{stage.loop, root.savedata, state};
    hud status{stage, saves, state.dragon, state.purse};
    screen_kit kit{stage, stage.loop, root.sounds, status, saves, root.platform.roll, root.strings, root.lang};

    // The world.
    world_screen map{kit, state.dragon, state.purse, state.progress, state.positions};

    // The menus.
    main_menu menu{kit, {.owned = state.owned, .dragon = state.dragon, .purse = state.purse}, state.volumes};
    park_notice notice{kit, state.progress, map.map_layer()};

    // The town.
    regeneration recovery{stage.loop, status, state.dragon};
    temple devil_temple{kit, state.dragon, state.purse};
    blacksmith forge{kit, state.owned, state.purse.devilcoin_num};
    shop town_shop{kit, root.platform.billing, known, state.owned, state.purse};

    // The battle.
    battle_screen battle{kit, state.dragon, state.owned, state.progress.first_time, map, recovery};
    milestone_scenes milestones{kit, state.progress, state.purse, state.owned, known, root.platform.machine};
    victory result{kit, state.dragon, state.purse, state.owned, state.progress.gastat, known, map, milestones};

    // The park.
    park_screen park{kit, map, state.purse, state.owned, state.dragon, state.progress.gastat, known};
};

// The class declares platform first, so it already holds the moved services when the other
// initialisers read from it.
game_root::game_root(platform_services services)
    : platform(std::move(services)), state(new_game(platform.machine.now())), savedata(platform.store),
      lang(choose_language(platform.machine.language())),
      loader(platform.language_folder, [this](auto task) { platform.stage.loop.post(std::move(task)); }),
      sounds(platform.audio, platform.stage.loop, state.volumes), date_timer(platform.stage.loop, clock_tick),
      title(platform.stage, lang), intro(platform.stage, sounds, lang) {
    boot_act();
}

// Defined here because destroying the unique_ptr needs the complete world_scene, which the header
// only declares.
game_root::~game_root() = default;

void game_root::boot_act() {
    register_languages(loader);
    // The result is ignored, so the title opens for either value.
    loader.load(lang.code, [this](bool /*success*/) { localeCallback(); });
}

void game_root::localeCallback() {
    // The catalogue is made from the strings, and loadgame needs the catalogue, so the title opens
    // last.
    strings = read_strings(loader);
    known.emplace(strings);
    title.started.add(this, &game_root::loadgame);
    title.open();
}

void game_root::loadgame() {
    if (auto loaded = savedata.load(known.value(), state.clock.mydate)) {
        // Assigning into the existing object keeps its address, so references to its parts taken
        // earlier remain valid and see the loaded values.
        state = std::move(*loaded);
        world_act();
    } else {
        intro_act();
    }
}

void game_root::intro_act() {
    intro.finished.add(this, &game_root::world_act);
    intro.open();
}

void game_root::world_act() {
    sounds.change_place(music_code::world_map);
    sounds.roar();
    sounds.start_dragon_call();

    settle_launch(state.purse, state.clock, state.dragon);
    // clock_act dereferences world, which is still null here, so the scene must be built before
    // the first tick is delivered.
    date_timer.ticked.add(this, &game_root::clock_act);
    date_timer.start();

    world = std::make_unique<world_scene>(*this);
    // Connected before the map opens, so that an event raised during opening already has its
    // listeners.
    connect_screens();
    world->status.show();
    world->map.open();
    world->map.start_tutorial({.menu_dragon_mc = &world->menu.growth_button(), .others = world->menu.other_buttons()});
    world->recovery.start();

    platform.machine.activated.add(this, &game_root::handleActivate);
    platform.machine.deactivated.add(this, &game_root::handleDeactivate);
    platform.machine.back_pressed.add(&platform.machine, &device::quit);
}

/// The hand-overs that point upward: a lower room raises an event, and a higher one answers it.
void game_root::connect_screens() {
    // From the world.
    world->map.battle_ordered.add(&world->battle, &battle_screen::open);
    world->map.taking_over.add(&world->town_shop, &shop::return_act_shop);
    world->map.shop_asked.add(&world->town_shop, &shop::gotoshop);
    world->map.temple_reached.add(&world->devil_temple, &temple::open);
    world->map.blacksmith_reached.add(&world->forge, &blacksmith::open);
    world->map.park_reached.add(&world->park, &park_screen::playpark);
    world->map.menu_tapped.add(&world->menu, &main_menu::menu_in);
    world->map.menu_tapped.add(&world->map, &world_screen::hide_buttons);
    // This can arrive while the menu is down. close then returns without raising closed, so the
    // map's buttons are not restored for nothing.
    world->map.taking_over.add(&world->menu, &main_menu::close);

    // From the menus.
    world->menu.closed.add(&world->map, &world_screen::restore_buttons);
    // Tied to left rather than closed, so the notice does not appear when taking_over shuts the
    // menu.
    world->menu.left.add(&world->notice, &park_notice::put_up);

    // From the town.
    world->devil_temple.left.add([this] { world->map.return_to_map(building::temple); });
    world->forge.left.add([this] { world->map.return_to_map(building::blacksmith); });

    // From the battle.
    world->battle.won.add(&world->result, &victory::battle_win);
    world->result.closed.add(&world->battle, &battle_screen::end_battle);
}

void game_root::clock_act() {
    // Both counters are brought up to date before the display is refreshed, so it shows this
    // tick's values.
    ap_add_fun(state.purse, state.dragon);
    dp_add_fun(state.purse, state.clock, platform.machine.now());
    world->status.show_ap();
    world->status.text_forrmat_set();
}

void game_root::handleActivate() {
    platform.machine.keep_awake();
    sounds.resume();
}

void game_root::handleDeactivate() {
    sounds.suspend();
    // A phone may end a game in the background without warning.
    platform.store.wait();
}

} // namespace quillmoor
