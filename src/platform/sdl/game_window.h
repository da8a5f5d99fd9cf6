// The window, and the loop that runs the game in it: input in, time forward, a frame out.
#pragma once

#include "platform/device.h"
#include "platform/display/display.h"
#include "platform/render/renderer.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/presenter.h"

#include <chrono>
#include <memory>
#include <optional>

namespace quillmoor {

class game_window {
public:
    /// Throws std::runtime_error if there is no display.
    game_window(const char* title, display& shown, device& app, font_source& fonts);

    void set_icon(const image& icon);
    void draw();
    /// Returns when the game quits.
    void run();

private:
    void rest_until(std::chrono::steady_clock::time_point next_tick, bool just_touched) const;
    void handle(const SDL_Event& input);
    void handle_window(const SDL_WindowEvent& change);
    void handle_mouse(const SDL_Event& input);
    void handle_finger(const SDL_TouchFingerEvent& touch);
    void set_active(bool in_front);
    /// Takes shares of the window's width and height, 0..1.
    point to_stage(double across, double down);

    display& stage;
    device& machine;
    renderer painter;

    sdl_subsystem video;
    sdl_handle<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<presenter> output;
    scene shown_scene;
    /// Nothing moved in the last frame but loops.
    bool calm = false;

    // Whichever of these is down is the pointer, and all others are ignored until it lifts.
    bool mouse_down = false;
    std::optional<SDL_FingerID> finger;
};

} // namespace quillmoor
