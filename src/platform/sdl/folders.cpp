/*
 * Asks SDL for the program's folder and the player's own, and throws when the assets or the save
 * folder cannot be had.
 */
#include "platform/sdl/folders.h"

#include "platform/asset_error.h"
#include "platform/sdl/handles.h"

namespace quillmoor {

using sdl_string = sdl_handle<char, SDL_free>;

std::filesystem::path asset_folder() {
    const sdl_string base{SDL_GetBasePath()};
    const std::filesystem::path program_folder = base ? base.get() : ".";
    for (const char* place : {"assets", "../share/quillmoor"}) {
        if (is_directory(program_folder / place)) {
            // From /usr/bin this gives /usr/share/quillmoor, with the two dots folded away.
            return (program_folder / place).lexically_normal();
        }
    }
    throw asset_error(program_folder / "assets");
}

std::filesystem::path user_data_folder() {
    const sdl_string folder{SDL_GetPrefPath("", "quillmoor")};
    if (!folder) {
        throw std::runtime_error(std::string{"no folder for the saved game: "} + SDL_GetError());
    }
    // The path copies the characters before the handle frees them.
    return folder.get();
}

} // namespace quillmoor
