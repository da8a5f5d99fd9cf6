#include "support/fight_at.h"

namespace quillmoor {
namespace {

TEST(battle, a_strong_dragon_fells_an_army_with_one_claw) {
    fight_at game{1, overwhelming()};
    game.command(claw_button).wait(3s);
    EXPECT_THAT(game.texts(), testing::Contains(testing::MatchesRegex("-[0-9]+/7200")));
}

} // namespace
} // namespace quillmoor
