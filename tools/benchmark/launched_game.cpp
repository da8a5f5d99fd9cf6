/*
 * Starts the game as a process of its own and deals with it from outside, through X and the
 * system's clocks. It listens for the first window to appear, reads pixels off the screen, and
 * sends the window made-up mouse events. Only colour_at looks for the window, so it must have
 * found one, directly or through wait_for_change, before click or minimise is called.
 */
#include "benchmark/launched_game.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <thread>

namespace quillmoor {

using namespace std::chrono_literals;

struct launched_game::screen {
    std::unique_ptr<Display, int (*)(Display*)> link{XOpenDisplay(nullptr), XCloseDisplay};
    /// The first window to appear after the launch.
    Window window = None;
    XPoint corner{};

    // Looks through the events already queued and does not block, so it can be polled. The corner
    // is read once, when the window is found, and is not updated if the window moves.
    bool has_window() {
        for (XEvent news; window == None && XCheckTypedEvent(link.get(), MapNotify, &news) == True;) {
            window = news.xmap.window;
            XWindowAttributes place;
            XGetWindowAttributes(link.get(), window, &place);
            corner = {static_cast<short>(place.x), static_cast<short>(place.y)};
        }
        return window != None;
    }
};

launched_game::launched_game(const std::filesystem::path& data_home) : x(std::make_unique<screen>()) {
    if (!x->link) {
        throw std::runtime_error("no X display");
    }
    // Asked for before the launch, and synchronised, so that the window's appearance cannot be
    // missed.
    XSelectInput(x->link.get(), DefaultRootWindow(x->link.get()), SubstructureNotifyMask);
    XSync(x->link.get(), False);

    // This changes the benchmark's own environment, which the game then inherits through environ.
    setenv("XDG_DATA_HOME", data_home.c_str(), 1);
    // The game is looked for in the folder of the running program.
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("quillmoor");
    const std::array<char*, 2> arguments{program.data(), nullptr};
    if (posix_spawn(&process, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + program);
    }
}

launched_game::~launched_game() {
    kill(process, SIGTERM);
    // Collects the ended process, which would otherwise remain as a zombie, and so returns only
    // once the game has exited.
    waitpid(process, nullptr, 0);
}

std::uint32_t launched_game::colour_at(point place) {
    // Before there is a window the answer is 0, the same as black. Waiting for a change from 0
    // therefore covers both the window's appearance and its first pixel that is not black.
    if (!x->has_window()) {
        return 0;
    }
    XImage* sample = XGetImage(x->link.get(), DefaultRootWindow(x->link.get()), x->corner.x + static_cast<int>(place.x),
                               x->corner.y + static_cast<int>(place.y), 1, 1, AllPlanes, ZPixmap);
    const auto colour = static_cast<std::uint32_t>(XGetPixel(sample, 0, 0) & 0xFFFFFFU);
    XDestroyImage(sample);
    return colour;
}

void launched_game::wait_for_change(point place, std::uint32_t colour) {
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    // Samples about once a millisecond, which bounds how finely a change can be timed.
    while (colour_at(place) == colour) {
        if (std::chrono::steady_clock::now() > give_up) {
            throw std::runtime_error("the game's window did not change");
        }
        std::this_thread::sleep_for(1ms);
    }
}

void launched_game::click(point place) {
    XEvent input{};
    input.xmotion = {
        .type = MotionNotify, .window = x->window, .x = static_cast<int>(place.x), .y = static_cast<int>(place.y)};
    // The motion goes first, so the pointer is in place when the button goes down. With an empty
    // mask, X delivers the event to the client that created the window.
    XSendEvent(x->link.get(), x->window, False, NoEventMask, &input);
    // A button event begins as a motion event does.
    input.xbutton.button = Button1;
    for (const int type : {ButtonPress, ButtonRelease}) {
        input.type = type;
        XSendEvent(x->link.get(), x->window, False, NoEventMask, &input);
    }
    // Xlib buffers requests, and without a flush the click could sit there unsent.
    XFlush(x->link.get());
}

void launched_game::minimise() {
    XUnmapWindow(x->link.get(), x->window);
    XFlush(x->link.get());
}

std::chrono::nanoseconds launched_game::processor_time() const {
    clockid_t clock = 0;
    timespec used{};
    // This clock counts the time of all the game's threads, so it can advance faster than real
    // time. The difference between two readings is what the game used in between.
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the game has gone");
    }
    return std::chrono::seconds{used.tv_sec} + std::chrono::nanoseconds{used.tv_nsec};
}

} // namespace quillmoor
