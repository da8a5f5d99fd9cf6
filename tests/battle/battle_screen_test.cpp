/*
 * Plays whole battles on a simulated clock and checks what is shown, heard and saved at given
 * moments. A turn is driven by tapping a command, waiting, and loading a draw just before the roll
 * it is meant for, so the waits are part of each scenario: a shifted one hands the draw to another
 * roll. Many checks stand one millisecond before and after a change. The endings by flight, by the
 * enemy's escape and by defeat share one check of the return to the map.
 */
#include "battle/battle_fixtures.h"
#include "core/fixtures.h"
#include "support/fight_at.h"

#include <cmath>

namespace quillmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

/// A polar bear, far too strong for a new dragon.
constexpr int ice_wall = 93;
/// A mage whose blows poison.
constexpr int dark_cave = 98;

// A draw of 0.35, the fourth of ten equal parts, still gives a normal attack; the fifth already
// gives a projectile.
constexpr double normal_draw = face(4, 10);
// A draw of 0.95, the last of the ten parts.
constexpr double special_draw = face(10, 10);

/// Passes the dragon's turn with a claw, and waits until the enemy has chosen its attack by this draw.
fight_at& face_attack(fight_at& game, double draw) {
    // The draw is loaded only after the claw's turn has run its course, or the claw's own rolls
    // would use it up. The last call empties the list of sounds, so that callers hear only the
    // enemy's attack.
    game.command(claw_button).wait(4100ms).draws({draw}).wait(1s).sounds();
    return game;
}

/// Every way out of a battle ends alike.
void expect_back_on_the_map(test_game& game, int point_number) {
    EXPECT_TRUE(game.shows("gogopic"));
    EXPECT_EQ(game.music(), "bg_sud");
    const game_state saved = game.saved();
    EXPECT_EQ(saved.positions.dragon_y, point_position(point_number, saved.positions).y - 95);
    // None of these endings captures the city.
    EXPECT_EQ(saved.progress.gastat[point_number], capture::none);

    game.sounds();
    EXPECT_THAT(game.wait(10s).sounds(), IsEmpty());
    // MP can only grow if it is below its maximum, which is why the callers start with 100 of 400.
    EXPECT_GT(game.saved().dragon.nowmp.value(), saved.dragon.nowmp.value());
}

game_state with_mp(double mp) {
    game_state state = past_the_tutorial();
    state.dragon.nowmp.set(mp);
    return state;
}

// Both values are raised, because the maximum alone would leave the dragon with its old HP.
game_state hardy() {
    game_state state = past_the_tutorial();
    state.dragon.org.maxhp.set(4000);
    state.dragon.nowhp.set(4000);
    return state;
}

TEST(battle, it_opens_in_silence_and_the_enemy_comes_with_the_music) {
    auto game = arrive_at(edmonton);
    // The elite draw has to be loaded before the tap that starts the battle. It turns the army's
    // 500 HP into 600.
    game.luck(0.5).draws({elite_draw}).tap("attack_pic0").wait(1999ms);
    EXPECT_TRUE(game.shows("city_pic0") && game.shows("atk_word_pic0") && game.shows("atk_word_pic1"));
    EXPECT_EQ(game.music(), "");

    game.wait(1ms);
    EXPECT_TRUE(game.shows("battle_enemy_pic4"));
    EXPECT_FALSE(game.shows("atk_word_pic1"));
    EXPECT_THAT(game.texts(), ElementsAre("600/600", "720/720", "400/400", "400/400"));
    EXPECT_EQ(game.music(), "battle_circus_sud");
    EXPECT_FALSE(game.wait(799ms).shows(claw_button));
    EXPECT_TRUE(game.wait(1ms).shows(claw_button));
}

TEST(battle, the_sides_take_turns_and_a_double_tap_gives_one_command) {
    fight_at game{edmonton};
    EXPECT_EQ(game.music(), "battle_sud");
    // The second tap follows with no time between. MP falls from 400 to 380, so the breath's 20
    // are paid once.
    game.tap(game.place_of(breath_button)).tap({150, 170});
    EXPECT_EQ(game.saved().dragon.nowmp.value(), 380);
    // Met by the right defence, the 21 damage is halved to 10.5 and shown as 11, which leaves 489
    // of 500.
    EXPECT_THAT(game.wait(3500ms).texts(), IsSupersetOf({"11", "489/500"}));
    EXPECT_THAT(game.wait(1500ms).texts(), Not(Contains("11")));

    game.wait(1100ms).tap(guard_button).wait(1s);
    EXPECT_TRUE(game.shows("shield_pic0"));
    EXPECT_THAT(game.wait(display_tick + 3s).texts(), IsSupersetOf({"1", "399/400", "380/400"}));
    EXPECT_FALSE(game.shows("shield_pic0"));
    EXPECT_TRUE(game.wait(2400ms).shows(claw_button));
}

TEST(battle, only_attacks_that_the_mp_covers_are_offered) {
    // The values lie on both sides of the two prices, 20 for the breath and 50 for the special.
    // The item button keeps its place whichever are offered.
    for (const int mp : {19, 20, 49, 50}) {
        const fight_at game{edmonton, with_mp(mp)};
        EXPECT_EQ(game.shows(breath_button), mp >= 20) << mp;
        EXPECT_EQ(game.shows(special_button), mp >= 50) << mp;
        EXPECT_EQ(game.box_of(item_button).x, 310);
    }
}

TEST(battle, burning_skills_set_the_enemy_alight_until_it_resists) {
    game_state state = past_the_tutorial();
    for (const int burn_skill : {58, 59, 60}) {
        state.owned.gain_skill(english_catalogue().skill(burn_skill));
        state.owned.equip_skill(0);
    }
    fight_at game{edmonton, state};
    // With luck at 0 every roll is a 1, so the burn is caught at once and also shaken off at the
    // first chance.
    game.luck(0).tap(claw_button).wait(2500ms);
    EXPECT_EQ(game.box_of("stat_burn_pic0").x, 740);
    // The claw leaves 490 HP. The burn takes a tenth of that, 49, and so 441 remain.
    EXPECT_THAT(game.wait(1600ms).texts(), IsSupersetOf({"49", "441/500"}));
    EXPECT_FALSE(game.shows("stat_burn_pic0"));
}

TEST(battle, poison_can_lose_the_battle) {
    game_state state = past_the_tutorial();
    // Such high stats reduce the blow to 1 damage. That takes the HP from 21 to 20, exactly the
    // poison's twentieth of 400.
    state.dragon.equ.vit = state.dragon.equ.intt = 5000;
    state.dragon.nowhp.set(21);
    fight_at game{dark_cave, state};
    face_attack(game, normal_draw).luck(0.1).tap(guard_button);
    EXPECT_THAT(game.wait(5600ms).texts(), IsSupersetOf({"20", "0/400"}));
    EXPECT_TRUE(game.wait(1600ms).shows("losepic"));
}

TEST(battle, the_dragons_ailments_hurt_it_even_when_the_enemy_misses) {
    game_state state = hardy();
    state.dragon.equ.vit = 100;
    state.dragon.equ.dex = 1000;
    fight_at game{ice_wall, state};
    // At 0.25 the blow lands and brings both ailments; the 0.5 set further down makes the next one
    // miss.
    face_attack(game, normal_draw).luck(0.25).tap(guard_button).wait(4s);
    EXPECT_EQ(game.box_of("stat_blood_pic0").x, 10);
    EXPECT_EQ(game.box_of("stat_icy_pic0").x, 60);

    game.luck(0.5).wait(1600ms);
    const double hp = game.saved().dragon.nowhp.value();
    game.command(claw_button).command(guard_button).wait(4s);
    EXPECT_EQ(game.box_of("miss_pic0").x, 130);
    // Both parts are reckoned from the same HP and rounded up one by one: 4000 HP would lose 572
    // and 200.
    EXPECT_EQ(game.wait(1600ms).saved().dragon.nowhp.value(), hp - std::ceil(hp / 7) - std::ceil(hp / 20));
}

TEST(battle, a_projectile_bursts_on_the_dragon_and_the_damage_waits_for_its_time) {
    fight_at game{edmonton};
    // The fifth part of ten chooses the projectile. Its burst is seen well before the HP changes,
    // which happens only in the last second waited for below.
    face_attack(game, face(5, 10)).tap(magic_guard_button).wait(1s).wait_for("fire_bome_pic3", 1s);
    EXPECT_FALSE(game.shows("missile_pic0"));
    EXPECT_THAT(game.wait(2s).texts(), Not(Contains("399/400")));
    EXPECT_THAT(game.wait(1s).texts(), Contains("399/400"));
    EXPECT_FALSE(game.shows("fire_bome_pic3"));
    EXPECT_THAT(game.sounds(), ElementsAre("fire_sud", "enemy_fire_bome2_sud"));
}

TEST(battle, the_enemys_counter_turns_the_special_on_the_dragon) {
    fight_at game{edmonton};
    // The third of three choices is the counter. The draw is held back for seven seconds so that
    // it reaches the enemy's choice of defence.
    game.command(special_button).wait(7s).draws({face(3, 3)}).wait(600ms);
    EXPECT_TRUE(game.shows("enemy_de_effect_pic0"));
    EXPECT_THAT(game.wait(2499ms).texts(), Contains("400/400"));
    // The special's threefold 21 falls on the dragon, 400 - 63 = 337, and the enemy keeps its 500.
    EXPECT_THAT(game.wait(1ms).texts(), IsSupersetOf({"63", "337/400", "500/500"}));
    EXPECT_TRUE(game.wait(1s).shows(guard_button));
}

TEST(battle, the_dragons_counter_turns_the_special_on_the_enemy_and_can_win) {
    fight_at game{ice_wall, hardy()};
    face_attack(game, special_draw).tap(counter_button).wait(3s);
    EXPECT_FALSE(game.shows("shield_pic2"));
    EXPECT_THAT(game.texts(), Contains("2275/2600"));

    // The HP shown may go below zero: 3500 - 3624 = -124.
    EXPECT_THAT(game.wait(5s).texts(), IsSupersetOf({"3624", "-124/3500", "4000/4000"}));
    EXPECT_THAT(game.sounds(), ElementsAre("battle_start_sud", "hit_sud2", "battle_start_sud", "crihit_sud"));
    EXPECT_TRUE(game.wait(1600ms).shows("winpic"));
}

TEST(battle, a_failed_flight_meets_the_special_at_once_and_only_once) {
    fight_at game{edmonton};
    // Third of ten is the highest part with which a flight fails; the next test gets away with the
    // fourth.
    face_attack(game, special_draw).draws({face(3, 10)}).tap(flee_button).wait(1s);
    EXPECT_TRUE(game.shows("de_sp_effect") && game.shows("missile_pic1"));
    EXPECT_THAT(game.wait(display_tick + 4s).texts(), Contains("399/400"));
    // Waiting until the dragon's next turn lets a repeated special be heard, and the exact list of
    // sounds rules it out.
    EXPECT_THAT(game.wait_for(claw_button).sounds(),
                ElementsAre("battle_start_sud", "fire_sud", "enemy_fire_bome3_sud"));
}

TEST(battle, the_dragon_can_get_away_in_the_middle_of_the_enemys_cut_in) {
    fight_at game{edmonton, with_mp(100)};
    face_attack(game, special_draw).draws({face(4, 10)}).tap(flee_button).wait(1100ms);
    EXPECT_THAT(game.texts(), Contains("You got away!"));
    game.tap(stage_area.centre());
    expect_back_on_the_map(game, edmonton);
}

TEST(battle, the_circle_monster_can_run_away) {
    fight_at game{edmonton, with_mp(100), "en", difficulty::normal, circle_monster_draw};
    // The two middling draws are used up before the choice of defence. The fourth of four is to
    // flee, which only this monster can choose.
    game.command(claw_button).draws({0.5, 0.5, face(4, 4)}).wait(10s);
    EXPECT_THAT(game.texts(), IsSupersetOf({"The enemy ran away!", "3/3"}));
    game.tap(stage_area.centre());
    expect_back_on_the_map(game, edmonton);
}

TEST(battle, a_loss_leaves_one_hp_and_so_does_quitting_before_it_is_shown) {
    for (const bool quits : {false, true}) {
        fight_at game{ice_wall, with_mp(100)};
        face_attack(game, normal_draw).luck(0.1).tap(guard_button).wait(4s);
        if (quits) {
            // Four seconds in, the battle is lost but not yet shown as lost. The relaunch must
            // find the same 1 HP that the ordinary ending leaves.
            game.relaunch();
        } else {
            EXPECT_TRUE(game.wait(1600ms).shows("losepic"));
            // After the tap the picture stays for three seconds, and the map follows on the last
            // millisecond.
            EXPECT_TRUE(game.tap(stage_area.centre()).wait(2999ms).shows("losepic"));
            game.wait(1ms);
        }
        EXPECT_THAT(game.texts(), Contains("1/400"));
        if (!quits) {
            expect_back_on_the_map(game, ice_wall);
        }
    }
}

TEST(battle, the_help_comes_with_the_commands_until_the_first_defence) {
    game_state state = past_the_tutorial();
    state.progress.first_time = tutorial_stage::battle_pending;
    for (const language& each : languages) {
        fight_at game{edmonton, state, std::string{each.code}};
        EXPECT_TRUE(game.shows(each.picture("battle_intro_pic1")));
        // The German help takes one text more than the others.
        EXPECT_EQ(game.texts().size(), each.code == "de" ? 5 : 4);
        EXPECT_THAT(game.misfits(), IsEmpty());
        EXPECT_FALSE(game.command(claw_button).shows(each.picture("battle_intro_pic1")));

        EXPECT_TRUE(game.wait_for(guard_button).shows(each.picture("battle_intro_pic2")));
        // Seven seconds reach into the dragon's next turn, where the first help would show again
        // if the stage had not moved on.
        EXPECT_FALSE(game.tap(guard_button).wait(7s).shows(each.picture("battle_intro_pic1")));
        EXPECT_EQ(game.saved().progress.first_time, tutorial_stage::done);
    }
}

} // namespace
} // namespace quillmoor
