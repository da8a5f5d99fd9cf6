// Ownership of SDL's objects and subsystems.
#pragma once

#include <SDL.h>

#include <memory>

namespace quillmoor {

// Carries the freeing function in its type, so a handle stores no pointer to it; unique_ptr skips
// the call when it holds null.
template <auto destroy>
struct sdl_deleter {
    template <class Object>
    void operator()(Object* object) const {
        destroy(object); // NOLINT(cppcoreguidelines-no-malloc): to the analyser, SDL_free is free
    }
};

template <class Object, auto destroy>
using sdl_handle = std::unique_ptr<Object, sdl_deleter<destroy>>;

using surface_handle = sdl_handle<SDL_Surface, SDL_FreeSurface>;

class sdl_subsystem {
public:
    explicit sdl_subsystem(Uint32 which) : flags(which), started(SDL_InitSubSystem(which) == 0) {}
    sdl_subsystem(const sdl_subsystem&) = delete;
    sdl_subsystem& operator=(const sdl_subsystem&) = delete;
    ~sdl_subsystem() {
        // SDL counts the starts of a subsystem. A failed one was not counted, so quitting it could
        // take away a start that belongs to another holder.
        if (started) {
            SDL_QuitSubSystem(flags);
        }
    }

    explicit operator bool() const { return started; }

private:
    Uint32 flags;
    bool started;
};

} // namespace quillmoor
