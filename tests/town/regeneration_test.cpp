/*
 * Checks one recovery step through recover() for its size and its ceiling, then the running game
 * for the two-second rhythm, the display and the save.
 */
#include "support/test_game.h"
#include "town/recovery.h"

namespace quillmoor {
namespace {

TEST(regeneration, a_step_is_a_share_of_the_maximum_and_never_passes_it) {
    struct example {
        double maximum;
        double multi;
        int bonus;
        double before;
        double after;
    };
    // The first case gains 3; from 398 that would make 401, so the second stops at 400. In the
    // last, 403 raised by a tenth is 443.3, and the ceiling is the next whole number, 444.
    for (const example& each : {
             example{.maximum = 400, .before = 1, .after = 4},
             example{.maximum = 400, .before = 398, .after = 400},
             example{.maximum = 2900, .before = 0, .after = 20},
             example{.maximum = 2900, .bonus = 11, .before = 0, .after = 21},
             example{.maximum = 403, .multi = 0.1, .before = 443, .after = 444},
         }) {
        dragon_state dragon;
        dragon.org.maxhp.set(each.maximum);
        dragon.skills = {.hprecover = each.bonus, .hp_multi = each.multi};
        dragon.nowhp.set(each.before);
        // One below the default maximum, so each case also tests the ceiling on MP.
        dragon.nowmp.set(399);
        recover(dragon);
        EXPECT_EQ(dragon.nowhp.value(), each.after);
        EXPECT_EQ(dragon.nowmp.value(), 400);
    }
}

TEST(regeneration, every_two_seconds_the_step_is_shown_and_saved) {
    game_state state = past_the_tutorial();
    state.dragon.nowmp.set(100);
    test_game game{state};
    const double fill_before = game.box_of("mp2").x;
    EXPECT_THAT(game.wait(1999ms).texts(), testing::Contains("100/400"));
    // The waits add up to 4000 ms, which is two steps of 3.
    EXPECT_THAT(game.wait(2001ms).texts(), testing::Contains("106/400"));
    EXPECT_GT(game.box_of("mp2").x, fill_before);
    EXPECT_EQ(game.saved().dragon.nowmp.value(), 106);
}

} // namespace
} // namespace quillmoor
