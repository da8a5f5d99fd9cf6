/*
 * Builds the platform services, hands them to the game and runs the window until it returns. A
 * standard exception from any of these steps ends in main, which prints it and returns a failure
 * code.
 */
#include "game_root.h"
#include "platform/local_billing.h"
#include "platform/render/snapshot.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/mixer_speaker.h"
#include "platform/sdl/sdl_device.h"
#include "platform/sdl/ttf_fonts.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

namespace quillmoor {
namespace {

void play() {
    const std::filesystem::path assets = asset_folder();
    local_store store{user_data_folder()};
    sdl_device machine;
    event_loop loop;
    picture_library pictures{assets / "pictures"};
    ttf_fonts fonts{assets / "fonts", machine.language()};
    typesetter type{fonts};
    display stage{loop, pictures, type};
    game_window window{"Quillmoor", stage, machine, fonts};
    mixer_speaker audio{assets / "sounds", loop, machine};
    dice roll{std::random_device{}()};
    local_billing billing{loop, store};

    // Declared after the services it uses, so it is destroyed before them.
    const game_root game{{stage, audio, machine, roll, store, billing, assets / "lang"}};
    // The loader posts its tasks to this loop, so advancing it once lets start-up work run before
    // the first drawing.
    loop.advance({});
    window.draw();
    window.set_icon(snapshot(pictures.find("app_icon"), 1, fonts));
    window.run();
}

} // namespace
} // namespace quillmoor

int main() {
    try {
        quillmoor::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "quillmoor: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
