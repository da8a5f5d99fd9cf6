/*
 * Plays one game from a fresh save to its end, taking the world points in the order `campaign()`
 * gives them. The `player` acts on the screens while the assertions read the save of the same
 * `test_game`, so what is shown and what is kept are both tested. The loop keeps its own count of
 * stones and compares it with the purse after each conquest.
 */
#include "support/player.h"

namespace quillmoor {
namespace {

// Waiting two seconds first lets the regular save happen, so `before` is up to date. Of the fields
// compared, devil power alone may differ: 24 hours away bring exactly 5.
void expect_a_night_away_to_lose_nothing(test_game& game) {
    const game_state before = game.wait(2s).saved();
    const game_state after = game.relaunch(24h).saved();
    EXPECT_EQ(after.owned, before.owned);
    EXPECT_EQ(after.progress, before.progress);
    EXPECT_EQ(after.dragon, before.dragon);
    EXPECT_EQ(after.positions, before.positions);
    EXPECT_EQ(after.purse.devilcoin_num, before.purse.devilcoin_num);
    EXPECT_EQ(after.purse.devilpower_num.value(), before.purse.devilpower_num.value() + 5);
}

TEST(playthrough, leads_from_an_empty_save_folder_to_every_stone_the_last_form_and_the_closing_scene) {
    test_game game;
    player one{game};
    one.begin();
    one.turn_the_music_down();
    one.attack(campaign().back());
    EXPECT_TRUE(one.has_seen("losepic")) << "a hatchling is no match for the strongest monster";

    int stones = 0;
    for (const int point_number : campaign()) {
        SCOPED_TRACE(world_point_at(point_number).gaayname);
        ASSERT_FALSE(game.saved().progress.devil_first);
        one.conquer(point_number);
        ASSERT_EQ(game.saved().purse.dss_num.value(), ++stones);
        one.evolve_if_ready();
        // True at 10, 35 and 60 stones and so on, which spreads the relaunches over the game.
        if (stones % 25 == 10) {
            expect_a_night_away_to_lose_nothing(game);
            one.take_a_day_off();
        }
    }

    const game_state end = game.relaunch().saved();
    EXPECT_EQ(end.dragon.dragon_kind, max_dragon_kind);
    EXPECT_TRUE(end.progress.devil_first);
    EXPECT_EQ(end.progress.first_time, tutorial_stage::done);
    EXPECT_EQ(end.progress.backup1, 3) << "ratings asked for";
    EXPECT_EQ(end.progress.backup2, 8) << "guardians announced";
    EXPECT_EQ(end.progress.backup3, 10) << "chests opened";
    EXPECT_EQ(end.volumes.vocontrol_music, 0.4);
    for (const char* sight : {"fill_pic0", "upgrade_pic0", "game_set_pic0", "poke_cover_pic1_red"}) {
        EXPECT_TRUE(one.has_seen(sight)) << sight;
    }
}

} // namespace
} // namespace quillmoor
