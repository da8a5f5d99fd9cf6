/*
 * Feeds made-up SDL events to a real window and writes down what the stage and the device report.
 * Input goes through SDL's own queue, and a quit event at the end makes the window's run return.
 * Touches, mouse and window changes are thus tested together with the code that turns them into
 * presses, taps and leave or return notices.
 */
#include "platform/sdl/game_window.h"
#include "platform/sdl/sdl_device.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

#include <string>

namespace quillmoor {
namespace {

// SDL gives finger positions as a share of the window, so 0.25 across is 200 on the stage, while
// the mouse events below count in pixels.
SDL_Event finger(Uint32 type, SDL_FingerID id, float across) {
    return {.tfinger = {.type = type, .fingerId = id, .x = across, .y = 0.5}};
}

SDL_Event mouse(Uint32 type) {
    return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = 100, .y = 100}};
}

SDL_Event window_change(SDL_WindowEventID change) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(change)}};
}

/// What the game hears of this input, in a window that has no screen.
std::string heard_of(std::initializer_list<SDL_Event> inputs) {
    // The hints count only if they are set before the window and its renderer are made. The
    // override priority lets them win over the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_OVERRIDE);
    bare_stage bare;
    sdl_device machine;
    game_window window{"Test", bare.stage, machine, bare.fonts};

    std::string heard;
    bare.stage.pressed.add([&](point at) { heard += "press " + std::to_string(static_cast<int>(at.x)) + ", "; });
    bare.stage.tapped.add([&](point at) { heard += "tap " + std::to_string(static_cast<int>(at.x)) + ", "; });
    machine.deactivated.add([&] { heard += "away, "; });
    machine.activated.add([&] { heard += "here, "; });
    machine.back_pressed.add([&] { heard += "back, "; });
    for (SDL_Event input : inputs) {
        SDL_PushEvent(&input);
    }
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
    window.run();
    return heard;
}

TEST(game_window, the_first_finger_is_the_pointer_until_it_lifts) {
    // Finger 8 and the mouse are ignored while finger 7 is down. Finger 7 lifts at 0.5, so its tap
    // is reported at 400, where it ended. After that the mouse may press.
    EXPECT_EQ(heard_of({finger(SDL_FINGERDOWN, 7, 0.25), finger(SDL_FINGERDOWN, 8, 0.75), finger(SDL_FINGERUP, 8, 0.75),
                        mouse(SDL_MOUSEBUTTONDOWN), mouse(SDL_MOUSEBUTTONUP), finger(SDL_FINGERUP, 7, 0.5),
                        mouse(SDL_MOUSEBUTTONDOWN), mouse(SDL_MOUSEBUTTONUP)}),
              "press 200, tap 400, press 100, tap 100, ");
}

TEST(game_window, leaving_and_returning_alternate_and_a_touch_does_not_outlast_them) {
    // The first restore has no leaving before it and says nothing. Minimized and hidden count as
    // one leaving, shown and restored as one return. The press made before leaving is dropped, so
    // the later mouse release makes no tap.
    EXPECT_EQ(heard_of({window_change(SDL_WINDOWEVENT_RESTORED),
                        mouse(SDL_MOUSEBUTTONDOWN),
                        window_change(SDL_WINDOWEVENT_MINIMIZED),
                        window_change(SDL_WINDOWEVENT_HIDDEN),
                        window_change(SDL_WINDOWEVENT_SHOWN),
                        window_change(SDL_WINDOWEVENT_RESTORED),
                        mouse(SDL_MOUSEBUTTONUP),
                        {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_AC_BACK}}}}),
              "press 100, away, here, back, ");
}

} // namespace
} // namespace quillmoor
