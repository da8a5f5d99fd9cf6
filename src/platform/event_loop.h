// The game's time: sixty display ticks a second, and the timers between them, one at a time and in order. Time moves
// only when `advance` is called, so the same loop serves a real window and a virtual clock.
#pragma once

#include "platform/event.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace quillmoor {

using namespace std::chrono_literals;

/// Fine enough to hold both a millisecond and a display tick exactly.
using game_time = std::chrono::duration<std::int64_t, std::ratio<1, 3000>>;
constexpr game_time display_tick = game_time{1s} / 60;

class timer;

class event_loop {
public:
    event<> ticked;
    /// Raised whenever a tick, a timer, a posted task or a touch has run to its end, with all its handlers.
    event<> settled;

    game_time now() const { return elapsed; }
    game_time until_next_tick() const { return next_tick - elapsed; }

    /// Runs the task at the next `advance`.
    void post(std::function<void()> task) { posted.push_back(std::move(task)); }
    void advance(game_time span);

private:
    friend class timer;

    void run_posted();

    game_time elapsed{};
    game_time next_tick = display_tick;
    std::vector<timer*> running;
    std::deque<std::function<void()>> posted;
};

class timer {
public:
    static constexpr int forever = 0;

    timer(event_loop& owner, game_time period, int repeat_count = forever)
        : loop(owner), delay(period), repeats(repeat_count) {}
    timer(const timer&) = delete;
    timer& operator=(const timer&) = delete;
    ~timer() { stop(); }

    event<> ticked;

    /// The first tick comes a whole delay from now. Starting a timer that runs changes nothing.
    void start();
    void stop();
    bool running() const;

    /// Runs this handler, and no other, one delay from now; the timer then stands still.
    template <class Owner, class Method>
    void once(Owner* owner, Method method) {
        stop();
        ticked.clear();
        ticked.once(owner, method);
        start();
        ticks_left = 1;
    }

private:
    friend class event_loop;

    void fire();

    event_loop& loop;
    game_time delay;
    int repeats;
    game_time due{};
    int ticks_left = forever;
};

} // namespace quillmoor
