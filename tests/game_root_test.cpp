/*
 * Runs the whole game on a clock that the tests move on, and looks at what a player would see and
 * hear: the start, the passing of days, and leaving and returning. A call to sounds gives what has
 * started since the last call, so the order of the checks matters. A relaunch goes on from what
 * was saved.
 */
#include "core/fixtures.h"
#include "support/arrive_at.h"
#include "ui/sound_board.h"

#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

TEST(start_up, start_is_offered_only_when_the_title_has_risen) {
    test_game game;
    // One display tick short of the moment when the button appears; the wait below allows just
    // that tick.
    game.wait(700ms + 37 * display_tick);
    EXPECT_FALSE(game.shows("start2_btn_en"));

    game.wait_for("start2_btn_en", display_tick);
    EXPECT_NEAR(game.box_of("title_pic0_en").x, 24.7, 1e-9);
    EXPECT_EQ(game.box_of("title_pic0_en").y, 5);
}

TEST(start_up, a_new_player_sees_the_intro_and_nothing_is_saved_before_its_end) {
    test_game game{"ru"};
    game.start().wait(2s);
    EXPECT_THAT(game.texts(), ElementsAre("??"));

    game.wait_for("devilking_pic0", 2s + 36 * display_tick);
    EXPECT_THAT(game.sounds(), ElementsAre("thouder_sud"));

    game.wait_for("go_pic");
    EXPECT_EQ(game.box_of("introtext_ru").y, -740);
    EXPECT_THAT(game.sounds(), ElementsAre("open_sud"));
    // Quitting during the intro therefore leaves no save, and the next launch is again that of a
    // new player.
    EXPECT_FALSE(game.app().store.read("save"));

    game.tap("go_pic");
    EXPECT_THAT(game.sounds(), ElementsAre("bg_sud", "dragon_sud"));
    EXPECT_THAT(game.texts(), IsSupersetOf({":120/120", "×20", "×200", "400/400"}));
    EXPECT_EQ(game.saved().progress.first_time, tutorial_stage::map_pending);
    EXPECT_THAT(game.relaunch().texts(), Contains("×200"));
}

TEST(start_up, the_back_key_is_heard_only_once_the_map_is_laid_out) {
    test_game game;
    // Pressed once before the start and once during the intro; neither may quit the game.
    game.app().machine.back_pressed.raise();
    game.start().wait(3s);
    game.app().machine.back_pressed.raise();
    EXPECT_FALSE(game.app().machine.quitting());

    game.wait_for("go_pic").tap("go_pic");
    game.app().machine.back_pressed.raise();
    EXPECT_TRUE(game.app().machine.quitting());
}

TEST(start_up, a_language_that_the_game_does_not_speak_gets_english) {
    EXPECT_TRUE(test_game{"zh-CN"}.wait(2s).shows("start2_btn_en"));
    EXPECT_TRUE(test_game{"zh-TW"}.wait(2s).shows("start2_btn_zh_tw"));
}

TEST(start_up, a_returning_dragon_at_the_last_level_shows_max_for_the_next_and_its_skill_in_the_status) {
    game_state state = past_the_tutorial();
    state.dragon.dragon_lv.gain(max_dragon_lv);
    state.dragon.dragon_exp.gain(7);
    state.owned.gain_skill(english_catalogue().skill(68));
    state.owned.equip_skill(0);
    test_game game{state};
    // The state never sets the dragon's skill effect, so the launch must work it out from the worn
    // skill. It raises the maximum from 400 to 441, as 400 x 1.1 is a hair over 440 and is rounded
    // up, while the current HP stays at 400.
    EXPECT_THAT(game.tap("menu_pic").texts(), IsSupersetOf({"400/441", "99", "7/MAX", "441"}));
}

TEST(clock, a_game_left_open_refills_its_ap_and_pays_once_at_midnight) {
    game_state state = past_the_tutorial();
    state.purse.ap_num.set(0);
    test_game game{state};
    EXPECT_THAT(game.wait(10min).texts(), Contains(":4/120"));

    // Ten hours later the AP has stopped at its limit of 120 and the 20 have become 25. One hour
    // more pays nothing, and a further day pays another 5.
    game.relaunch(9h).wait(1h);
    EXPECT_THAT(game.texts(), IsSupersetOf({":120/120", "×25"}));
    EXPECT_THAT(game.relaunch(1h).texts(), Contains("×25"));
    EXPECT_THAT(game.relaunch(24h).texts(), Contains("×30"));
}

TEST(lifecycle, the_background_is_silent_and_the_dragon_calls_a_minute_after_the_return) {
    test_game game{past_the_tutorial()};
    // Drops the sounds made so far, so that the checks below start from an empty list.
    game.wait(50s).sounds();
    game.app().set_active(false);
    // The same call twice: the repetition must change nothing, here and on the return.
    game.app().set_active(false);
    EXPECT_THAT(game.wait(2min).sounds(), IsEmpty());
    EXPECT_EQ(game.music(), "");

    game.app().set_active(true);
    game.app().set_active(true);
    // The 50 seconds before the break do not count. Were they carried over, the dragon would call
    // 10 seconds after the return and not after 60.
    EXPECT_THAT(game.wait(59s).sounds(), ElementsAre("bg_sud"));
    EXPECT_THAT(game.wait(1s).sounds(), ElementsAre("dragon_sud"));

    game.app().machine.back_pressed.raise();
    EXPECT_TRUE(game.app().machine.quitting());
}

TEST(lifecycle, a_building_comes_back_with_the_loop_of_its_code_and_the_park_with_the_temples) {
    const std::vector<std::pair<building, std::string_view>> places{
        {building::park, temple_sound}, {building::temple, temple_sound}, {building::blacksmith, weapon_sound}};
    for (const auto& [place, loop] : places) {
        auto game = arrive_at(place);
        game.app().set_active(false);
        game.app().set_active(true);
        EXPECT_EQ(game.music(), loop);
    }
}

TEST(lifecycle, a_battle_that_begins_in_the_background_keeps_its_music_for_the_return) {
    auto game = arrive_at(1);
    // The attack is chosen just before the game goes to the background, so the battle begins
    // during the silent wait.
    game.luck(0.5).tap("attack_pic0").app().set_active(false);
    EXPECT_EQ(game.wait(5s).music(), "");
    game.app().set_active(true);
    EXPECT_EQ(game.music(), battle_sound);
}

} // namespace
} // namespace quillmoor
