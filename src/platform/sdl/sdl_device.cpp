/*
 * Answers the game's questions about the machine from SDL and the system clock, keeping no state
 * between calls.
 */
#include "platform/sdl/sdl_device.h"

#include "platform/sdl/handles.h"

namespace quillmoor {

std::string sdl_device::language() const {
#ifdef __unix__
    // SDL reads only LANG and LANGUAGE, though these two outrank them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        // A variable that is set but empty counts as unset, and the search moves on.
        if (const char* locale = SDL_getenv(variable); locale != nullptr && *locale != '\0') {
            return language_code(locale);
        }
    }
#endif
    const sdl_handle<SDL_Locale, SDL_free> preferred{SDL_GetPreferredLocales()};
    if (!preferred || preferred->language == nullptr) {
        return "en";
    }
    // A missing country leaves a bare underscore at the end: "fr" alone is passed on as "fr_",
    // "pt" with "BR" as "pt_BR".
    return language_code(std::string{preferred->language} + '_' +
                         (preferred->country != nullptr ? preferred->country : ""));
}

date_time sdl_device::now() const {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

void sdl_device::keep_awake() {
    SDL_DisableScreenSaver();
}

void sdl_device::open_link(const std::string& url) {
    SDL_OpenURL(url.c_str());
}

} // namespace quillmoor
