/*
 * Runs the attacks of different dragon forms against the same weak city and checks their pictures,
 * their sounds and the moment the damage appears. The stage is recorded before the command and
 * compared once the attack is over, so that a picture left behind is noticed. Times count from the
 * tap on the button.
 */
#include "battle/battle_fixtures.h"
#include "support/fight_at.h"

namespace quillmoor {
namespace {

game_state in_form(int dragon_kind) {
    game_state state = past_the_tutorial();
    state.dragon.dragon_kind = dragon_kind;
    return state;
}

std::vector<std::string> pictures_on(const test_game& game) {
    std::vector<std::string> names;
    for (const stage_entry& entry : game.seen()) {
        // Buttons are left out because they come and go with the turns, which would upset the
        // comparison with the stage at rest.
        if (!entry.asset.empty() && !entry.asset.starts_with("battle_btn")) {
            names.push_back(entry.asset);
        }
    }
    return names;
}

TEST(dragon_attacks, each_forms_attacks_show_and_sound_in_their_time_and_leave_nothing_behind) {
    struct row {
        int form;
        std::string_view button;
        std::vector<std::string> pictures;
        std::vector<std::string> sounds;
        game_time lasts;
    };
    // The flight of a ball and what follows until the damage shows. The breath adds 1s before it
    // and the great specials 3s.
    constexpr game_time ball = 58 * display_tick + 2500ms;
    const std::vector<std::string> thrown{"fire_ball_sud", "sp_atk_sud"};
    const std::vector<std::string> great{"battle_start_sud", "crihit_sud", "fire_ball_sud", "sp_atk_sud"};
    // Nine sounds, of which the first is then replaced by the opening one.
    std::vector<std::string> flurry(9, "normal_atk_sud");
    flurry.front() = "battle_start_sud";

    for (const row& each : {
             row{0, claw_button, {"battle_act_pic0"}, {"normal_atk_sud"}, 2500ms},
             row{4, claw_button, {"devil_claw_pic0"}, {"normal_atk_sud"}, 2500ms},
             row{0, breath_button, {"shadow_atk_pic5", "shadow_explo_pic2"}, {"sp_atk_sud"}, 3500ms},
             row{1, breath_button, {"shadow_fire_ball_pic0", "shadow_explo_pic2"}, thrown, 1s + ball},
             row{0, special_button, {"de_sp_effect", "battle_act_pic0", "battle_act_pic1"}, flurry, 7600ms},
             row{1, special_button, {"battle_act_pic1"}, flurry, 7600ms},
             row{2, special_button, {"battle_act_cri_pic0", "fire_ball_pic0", "fire_explo_pic2"}, great, 3s + ball},
             row{3, special_button, {"dark_cri_claw_pic0", "dark_fire_explo_pic2"}, great, 3s + ball},
             row{4, special_button, {"devil_cri_claw_pic0", "devil_fire_explo_pic2"}, great, 3s + ball},
         }) {
        SCOPED_TRACE(std::string{each.button} + " of form " + std::to_string(each.form));
        fight_at game{edmonton, in_form(each.form)};
        const std::vector<std::string> at_rest = pictures_on(game);
        // Drops the sounds of the battle's opening, as the list is compared whole.
        game.sounds();
        const game_time tapped = game.command(each.button).app().loop.now();
        // The pictures are awaited in turn, so they must be listed in the order they appear.
        for (const std::string& name : each.pictures) {
            game.wait_for(name);
        }
        // The waits above took an unknown time, so the rest is reckoned from the tap to stop one
        // millisecond before the damage.
        game.wait(tapped + each.lasts - 1ms - game.app().loop.now());
        EXPECT_THAT(game.texts(), testing::Contains("500/500"));
        EXPECT_THAT(game.wait(1ms).texts(), testing::Not(testing::Contains("500/500")));
        EXPECT_EQ(game.sounds(), each.sounds);
        EXPECT_EQ(pictures_on(game), at_rest);
    }
}

TEST(dragon_attacks, a_critical_claw_looks_and_hurts_like_one) {
    fight_at game{edmonton, in_form(3)};
    // The highest roll makes the claw critical. Its damage shows 2500ms after the tap, like that
    // of a plain claw.
    EXPECT_TRUE(game.draws({face(100)}).tap(claw_button).wait(1s).shows("dark_cri_claw_pic0"));
    EXPECT_THAT(game.wait(1500ms).texts(), testing::Contains("95"));
}

} // namespace
} // namespace quillmoor
