/*
 * Checks the events, the loop and the timers that the game is driven by. Handlers write letters
 * into a diary, so one string shows what ran, how often and in what order. No real time passes: a
 * loop moves on only by the span given to advance.
 */
#include "platform/event.h"
#include "platform/event_loop.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>

namespace quillmoor {
namespace {

struct diary {
    std::string entries;

    void a() { entries += 'a'; }
    void b() { entries += 'b'; }
};

TEST(event, handlers_run_in_order_and_are_known_by_object_and_function) {
    diary mine;
    diary yours;
    event<int> happened;
    happened.add(&mine, &diary::b);
    happened.once(&mine, &diary::a);
    // Adding the same pair of object and function again is ignored. The first raise therefore
    // writes "ba" and the second "b", since a was there for one time only.
    happened.add(&mine, &diary::b);
    happened.add(&yours, &diary::b);
    // This pair was never added, so removing it must leave the other handler of yours alone.
    happened.remove(&yours, &diary::a);

    happened.raise(1);
    happened.raise(2);
    EXPECT_EQ(mine.entries, "bab");
    EXPECT_EQ(yours.entries, "bb");
}

TEST(event, a_handler_removed_meanwhile_is_skipped_and_one_added_waits_for_the_next_time) {
    diary log;
    event<> happened;
    happened.add([&] {
        happened.remove(&log, &diary::a);
        happened.add(&log, &diary::b);
    });
    happened.add(&log, &diary::a);

    happened.raise();
    EXPECT_EQ(log.entries, "");
    happened.raise();
    EXPECT_EQ(log.entries, "b");
}

TEST(event, a_handler_may_destroy_the_event_that_it_is_handling) {
    diary log;
    auto happened = std::make_unique<event<>>();
    happened->add([&] {
        happened.reset();
        // The handler goes on using what it captured after the event is gone, so the event must
        // keep a running handler alive until it returns.
        log.a();
    });
    happened->add(&log, &diary::b);
    happened->raise();
    EXPECT_EQ(log.entries, "a");
}

TEST(event_loop, ticks_come_sixty_a_second_however_the_time_is_cut_up) {
    event_loop loop;
    int ticks = 0;
    loop.ticked.add([&] { ++ticks; });
    for (int step = 0; step < 1000; ++step) {
        loop.advance(7ms);
    }
    // 7 seconds make 420 ticks. A tick rounded to 16 or 17 ms would give 437 or 411.
    EXPECT_EQ(ticks, 7 * 60);
}

TEST(event_loop, tasks_and_timers_run_in_order_of_time_and_each_is_settled) {
    event_loop loop;
    diary log;
    timer slow{loop, 10ms, 1};
    timer quick{loop, 4ms, 3};
    slow.ticked.add(&log, &diary::a);
    quick.ticked.add(&log, &diary::b);
    loop.settled.add([&] { log.entries += '.'; });
    slow.start();
    quick.start();
    loop.post([&] { log.entries += 'p'; });
    EXPECT_EQ(log.entries, "");

    loop.advance(16ms);
    // The posted task waits for the loop and goes first. The quick timer is due at 4, 8 and 12 ms
    // and the slow one at 10, with a settling after each.
    EXPECT_EQ(log.entries, "p.b.b.a.b.");
    EXPECT_FALSE(quick.running());
}

TEST(timer, starting_it_again_changes_nothing_but_a_stop_forgets_the_time_gone) {
    event_loop loop;
    diary log;
    timer clock{loop, 1s};
    clock.ticked.add(&log, &diary::a);
    clock.start();
    loop.advance(900ms);
    clock.start();
    loop.advance(1000ms);
    EXPECT_EQ(log.entries, "a");

    // The clock is 900 ms into its second round here. Had the stop kept that time, a tick would
    // come after another 100 ms.
    clock.stop();
    clock.start();
    loop.advance(999ms);
    EXPECT_EQ(log.entries, "a");
}

TEST(timer, a_step_can_hand_over_to_the_next_on_the_same_timer) {
    struct chain : diary {
        explicit chain(event_loop& loop) : steps(loop, 1s) {}
        void first() {
            a();
            // Asking for one call also starts the timer. As this happens inside the timer's own
            // tick, the stop that follows a single call must not cancel the new one.
            steps.once(this, &diary::b);
        }
        timer steps;
    };
    event_loop loop;
    chain scene{loop};
    scene.steps.once(&scene, &chain::first);
    loop.advance(1999ms);
    EXPECT_EQ(scene.entries, "a");
    loop.advance(1h);
    EXPECT_EQ(scene.entries, "ab");
    EXPECT_FALSE(scene.steps.running());
}

} // namespace
} // namespace quillmoor
