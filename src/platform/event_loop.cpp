/*
 * Steps time from one due moment to the next, running posted tasks first, then a single timer or
 * display tick, and raising `settled` after each. Timers sit in the loop's list only while they
 * run.
 */
#include "platform/event_loop.h"

#include <algorithm>

namespace quillmoor {

void event_loop::advance(game_time span) {
    const game_time end = elapsed + span;
    while (true) {
        run_posted();
        // Of timers due together, the one started first comes first; all of them come after that moment's tick.
        const auto earliest = std::ranges::min_element(running, {}, &timer::due);
        if (earliest != running.end() && (*earliest)->due < next_tick && (*earliest)->due <= end) {
            elapsed = (*earliest)->due;
            (*earliest)->fire();
        } else if (next_tick <= end) {
            elapsed = next_tick;
            // Moved on before the handlers run, so `until_next_tick` gives them a whole tick.
            next_tick += display_tick;
            ticked.raise();
        } else {
            break;
        }
        settled.raise();
    }
    elapsed = end;
}

void event_loop::run_posted() {
    while (!posted.empty()) {
        const auto task = std::move(posted.front());
        // Taken off the queue before it runs; a task posted by this one still runs in the same
        // pass.
        posted.pop_front();
        task();
        settled.raise();
    }
}

void timer::start() {
    if (!running()) {
        due = loop.now() + delay;
        ticks_left = repeats;
        loop.running.push_back(this);
    }
}

void timer::stop() {
    std::erase(loop.running, this);
}

bool timer::running() const {
    return std::ranges::find(loop.running, this) != loop.running.end();
}

void timer::fire() {
    // Counted from the last due time, so ticks don't drift. A final tick stops the timer before
    // its handlers run, which lets them start it again.
    due += delay;
    if (ticks_left != forever && --ticks_left == 0) {
        stop();
    }
    ticked.raise();
}

} // namespace quillmoor
