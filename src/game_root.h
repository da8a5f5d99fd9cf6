// The whole game. It owns the state and the screens, leads from the title to the main scene, and connects each screen
// to those it starts.
#pragma once

#include "core/catalogue.h"
#include "core/game_state.h"
#include "core/languages.h"
#include "core/localised_strings.h"
#include "core/saved_game.h"
#include "platform/services.h"
#include "platform/string_loader.h"
#include "ui/intro_scene.h"
#include "ui/sound_board.h"
#include "ui/title_screen.h"

#include <memory>
#include <optional>

namespace quillmoor {

class game_root {
public:
    /// Nothing shows until the event loop first advances.
    explicit game_root(platform_services services);
    game_root(const game_root&) = delete;
    game_root& operator=(const game_root&) = delete;
    ~game_root();

private:
    struct world_scene;

    void boot_act();
    void localeCallback();
    void loadgame();
    void intro_act();
    void world_act();
    void connect_screens();

    void clock_act();
    void handleActivate();
    void handleDeactivate();

    platform_services platform;
    game_state state;
    saved_game savedata;

    language lang;
    string_loader loader;
    localised_strings strings;
    std::optional<catalogue> known;

    sound_board sounds;
    timer date_timer;
    title_screen title;
    intro_scene intro;
    std::unique_ptr<world_scene> world;
};

} // namespace quillmoor
