#include "platform/sdl/game_window.h"

#include "platform/sdl/surfaces.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace quillmoor {

namespace {

using std::chrono::steady_clock;

// Time lost beyond this is not made up, so the game never races after a stall.
constexpr game_time longest_step = 4 * display_tick;
// In the background the game wakes seldom, and only to keep its clocks going.
constexpr game_time background_nap = 500ms;
// While only loops move, this many display ticks pass undrawn after each drawn one.
constexpr int calm_ticks_skipped = 4;

Uint32 with_video_hints() {
    // SDL would otherwise report each touch as a click too, and each click as a touch.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The game takes no typing, and X11 would spend a third of its start reading the table of accented letters.
    SDL_setenv("XCOMPOSEFILE", "/dev/null", 0);
#ifdef __linux__
    // Wayland cannot be there without these, and would complain about it on its own.
    if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr && SDL_getenv("WAYLAND_DISPLAY") == nullptr) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    }
#endif
    return SDL_INIT_VIDEO;
}

/// Left to itself, glibc keeps for each thread the largest picture that it ever decoded.
void return_large_blocks_when_freed() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

// Without a display SDL falls back on drivers that show nothing; those count only when asked for by name.
bool has_a_screen() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr || (driver != "offscreen" && driver != "dummy");
}

} // namespace

game_window::game_window(const char* title, display& shown, device& app, font_source& fonts)
    : stage(shown), machine(app), painter(fonts), video(with_video_hints()) {
    if (!video || !has_a_screen()) {
        throw std::runtime_error("no display to open the window on");
    }
    return_large_blocks_when_freed();
    const SDL_Rect size = to_sdl(stage_area);
    window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w, size.h,
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        throw std::runtime_error(std::string{"cannot open a window on the display: "} + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window.get(), size.w / 2, size.h / 2);
    SDL_StopTextInput();
    // A browser opened from the game must not inherit that.
    if (std::string_view{SDL_getenv("XCOMPOSEFILE")} == "/dev/null") {
        unsetenv("XCOMPOSEFILE");
    }
    output = presenter::for_window(*window);
}

void game_window::set_icon(const image& icon) {
    SDL_SetWindowIcon(window.get(), surface_over(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void game_window::draw() {
    scene whole = stage.visible_scene();
    const std::span<const scene_item> seen = uncovered(whole);
    calm = std::ranges::equal(seen, shown_scene);
    if (seen.size() == whole.size()) {
        shown_scene = std::move(whole);
    } else {
        shown_scene.assign(seen.begin(), seen.end());
    }

    const SDL_Point size = output->output_size();
    output->present(painter.compose(shown_scene, viewport::fitting(size.x, size.y)));
}

void game_window::run() {
    auto caught_up = steady_clock::now();
    bool had_input = false;
    while (!machine.quitting()) {
        const game_time most = longest_step + (machine.active() ? game_time{} : background_nap);
        rest_until(caught_up + std::chrono::ceil<steady_clock::duration>(stage.loop.until_next_tick()), had_input);
        had_input = false;
        for (SDL_Event input; !machine.quitting() && SDL_PollEvent(&input) != 0; had_input = true) {
            handle(input);
        }

        const auto passed = std::chrono::ceil<game_time>(steady_clock::now() - caught_up);
        caught_up += std::chrono::duration_cast<steady_clock::duration>(passed);
        stage.loop.advance(std::clamp(passed, game_time::zero(), most));
        if (machine.active()) {
            draw();
        }
    }
}

void game_window::rest_until(steady_clock::time_point next_tick, bool just_touched) const {
    if (!machine.active()) {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(background_nap / 1ms));
    } else if (calm && !just_touched) {
        // Flags, smoke and breathing at a fifth of the frame rate move as drawn cartoons do, twelve pictures a
        // second, and spare a battery most of its drain.
        const auto rest = std::chrono::ceil<std::chrono::milliseconds>(next_tick + calm_ticks_skipped * display_tick -
                                                                       steady_clock::now());
        SDL_WaitEventTimeout(nullptr, std::max(0, static_cast<int>(rest.count())));
    } else {
        std::this_thread::sleep_until(next_tick);
    }
}

void game_window::handle(const SDL_Event& input) {
    switch (input.type) {
    case SDL_QUIT:
        machine.quit();
        break;
    case SDL_KEYDOWN:
        if (input.key.keysym.sym == SDLK_ESCAPE || input.key.keysym.sym == SDLK_AC_BACK) {
            machine.back_pressed.raise();
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
        set_active(input.type == SDL_APP_DIDENTERFOREGROUND);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        output->start_afresh();
        break;
    case SDL_WINDOWEVENT:
        handle_window(input.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
        handle_mouse(input);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handle_finger(input.tfinger);
        break;
    default:
        break;
    }
}

void game_window::handle_window(const SDL_WindowEvent& change) {
    switch (change.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        set_active(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        set_active(true);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        output->start_afresh();
        break;
    default:
        break;
    }
}

void game_window::handle_mouse(const SDL_Event& input) {
    const bool moved = input.type == SDL_MOUSEMOTION;
    if (finger || (!moved && input.button.button != SDL_BUTTON_LEFT)) {
        return;
    }
    SDL_Point size{};
    SDL_GetWindowSize(window.get(), &size.x, &size.y);
    const point at = to_stage(((moved ? input.motion.x : input.button.x) + 0.5) / size.x,
                              ((moved ? input.motion.y : input.button.y) + 0.5) / size.y);
    if (moved) {
        stage.move(at);
        return;
    }
    mouse_down = input.type == SDL_MOUSEBUTTONDOWN;
    if (mouse_down) {
        stage.press(at);
    } else {
        stage.release(at);
    }
}

void game_window::handle_finger(const SDL_TouchFingerEvent& touch) {
    // A laptop's touchpad reports fingers too, but it works the mouse.
    if (mouse_down || SDL_GetTouchDeviceType(touch.touchId) > SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    const point at = to_stage(touch.x, touch.y);
    if (touch.type == SDL_FINGERDOWN && !finger) {
        finger = touch.fingerId;
        stage.press(at);
    } else if (touch.type == SDL_FINGERMOTION && finger == touch.fingerId) {
        stage.move(at);
    } else if (touch.type == SDL_FINGERUP && finger == touch.fingerId) {
        finger.reset();
        stage.release(at);
    }
}

void game_window::set_active(bool in_front) {
    if (!in_front) {
        mouse_down = false;
        finger.reset();
        stage.cancel_touch();
    }
    machine.set_active(in_front);
}

point game_window::to_stage(double across, double down) {
    const SDL_Point size = output->output_size();
    return viewport::fitting(size.x, size.y).to_stage({across * size.x, down * size.y});
}

} // namespace quillmoor
