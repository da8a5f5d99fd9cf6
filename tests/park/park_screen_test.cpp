/*
 * Covers the park as a whole: what a visit leaves behind on the map, and whether the texts of its
 * pages fit in every language. The second test is one long visit whose steps build on each other,
 * from the race lobby through a race to the lottery, so a step cannot be moved without the ones
 * before it.
 */
#include "core/languages.h"
#include "park/park_visit.h"

namespace quillmoor {
namespace {

using testing::Contains;
using testing::IsEmpty;

TEST(park, leaving_after_a_race_shows_the_stake_as_paid_and_the_dragon_above_the_park) {
    park_visit game{race_button};
    EXPECT_EQ(game.music(), "playpark_chinese_dance_sud");
    // The race costs the minimum stake of 4, hence 116 of 120 afterwards. The first arrow leads
    // back to the park and the second out to the map.
    game.race(1, 2).wait_for("ok_pic0").tap("ok_pic0").tap("return_arrow_pic").tap("return_arrow_pic");
    EXPECT_FALSE(game.shows("playpark_pic0"));
    EXPECT_THAT(game.texts(), Contains(":116/120"));
    EXPECT_EQ(game.music(), "bg_sud");

    const position_state positions = game.wait(2s).saved().positions;
    EXPECT_EQ((point{positions.dragon_x, positions.dragon_y}), position_of(building::park, positions) - (point{0, 95}));
}

TEST(park, every_page_fits_in_every_language) {
    for (const language& each : languages) {
        SCOPED_TRACE(each.code);
        game_state state = owning(9999, 5000);
        // With all of these captured the minimum stake is higher, which puts longer numbers on the
        // page.
        state.progress.gastat.in_order.fill(capture::normal);
        park_visit game{race_button, state, std::string{each.code}};
        EXPECT_THAT(game.tap("num1000_btn_pic0").misfits(), IsEmpty());
        EXPECT_THAT(game.race(4, 3).wait(7600ms).misfits(), IsEmpty());
        EXPECT_THAT(game.luck(std::nullopt).wait_for("ok_pic0").misfits(), IsEmpty());
        EXPECT_THAT(game.tap("ok_pic0").tap("return_arrow_pic").misfits(), IsEmpty());

        EXPECT_THAT(game.tap(lottery_button).tap("pokepokecost_5000_pic0").misfits(), IsEmpty());
        EXPECT_THAT(game.tap("ok_pic0").tap("poke_cover_pic0").wait(4s).misfits(), IsEmpty());
        EXPECT_THAT(game.tap("poke_cover_pic1").tap("pokepokecost_5000_pic0").tap("ok_pic0").misfits(), IsEmpty());
    }
}

} // namespace
} // namespace quillmoor
