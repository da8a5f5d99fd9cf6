/*
 * These tests pin down which milestones a win brings and what the devil's chests contain.
 * milestones_due is asked with a progress, a purse and an enemy level, and answers with a list in
 * the order in which the scenes are to follow. The progress counters matter as much as the stones:
 * backup3 counts opened chests, and backup1 moves the rating prompt on to its next count.
 */
#include "battle/milestones.h"
#include "core/fixtures.h"
#include "core/game_state.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

using enum milestone;

TEST(milestones, each_comes_at_its_count_and_the_greater_holds_back_the_lesser) {
    struct win {
        int dss = 0;
        int enemy_lv = 1;
        /// Points of the enemy's level.
        int held = 0;
        progress_state progress;
        std::vector<milestone> due;
    };
    // At 13 stones with 7 points held, the chest is due and the guardian waits; at 14, with that
    // chest opened, the guardian comes and holds back the prompt in turn. The prompt comes at 5,
    // 15 and 35 stones as backup1 goes from 0 to 2, and not at all at 3. The closing scene holds
    // back neither a chest nor a prompt.
    const std::vector<win> wins{
        {.dss = 2},
        {.dss = 3, .due = {devil_chest}},
        {.dss = 4, .progress = {.backup3 = 1}},
        {.dss = 5, .progress = {.backup3 = 1}, .due = {rating_prompt}},
        {.dss = 12, .progress = {.backup1 = 1, .backup3 = 1}},
        {.dss = 13, .held = 7, .progress = {.backup3 = 1}, .due = {devil_chest}},
        {.dss = 14, .held = 7, .progress = {.backup3 = 2}, .due = {city_guardian}},
        {.dss = 14, .held = 6, .progress = {.backup1 = 1, .backup3 = 2}},
        {.dss = 15, .held = 7, .progress = {.backup1 = 1, .backup2 = 2, .backup3 = 2}, .due = {rating_prompt}},
        {.dss = 34, .enemy_lv = 6, .held = 7, .progress = {.backup1 = 2, .backup3 = 4}},
        {.dss = 35, .enemy_lv = 6, .held = 8, .progress = {.backup1 = 2, .backup3 = 4}, .due = {city_guardian}},
        {.dss = 35, .enemy_lv = 9, .progress = {.backup1 = 2, .backup3 = 4}, .due = {rating_prompt}},
        {.dss = 99, .progress = {.backup1 = 3, .backup3 = 10}},
        {.dss = 100, .progress = {.backup3 = 9}, .due = {devil_chest, closing_scene}},
        {.dss = 100, .progress = {.backup3 = 10}, .due = {closing_scene, rating_prompt}},
        {.dss = 100, .progress = {.devil_first = true, .backup1 = 3, .backup3 = 10}},
    };
    // Each row is copied because the inner loop captures points in it until dss_count reaches
    // held.
    for (win each : wins) {
        for (int point = 1; dss_count(each.progress.gastat, each.enemy_lv) < each.held; ++point) {
            each.progress.gastat[point] = capture::normal;
        }
        purse_state purse;
        purse.dss_num.set(each.dss);
        EXPECT_EQ(milestones_due(each.progress, purse, each.enemy_lv), each.due) << "at " << each.dss << " stones";
    }
}

TEST(devil_chest, the_ten_chests_hold_their_gifts_and_add_to_stacks_already_owned) {
    game_state state;
    state.owned.gain_item(english_catalogue().item(101), 2);
    // open_chest takes no chest number; the count in progress moves it on to the next chest.
    for (int chest = 0; chest < 10; ++chest) {
        open_chest(state.progress, state.purse, state.owned, english_catalogue());
    }
    const auto counts = [](const auto& stacks) {
        std::vector<std::pair<int, double>> found;
        found.reserve(stacks.size());
        for (const auto& stack : stacks) {
            found.emplace_back(stack.no, stack.num.value());
        }
        return found;
    };
    using testing::ElementsAre;
    using testing::Pair;
    EXPECT_THAT(counts(state.owned.skills), ElementsAre(Pair(1, 1), Pair(23, 1), Pair(27, 1), Pair(33, 1)));
    // Item 101 began at 2, so the chests give 5 more, and its older stack keeps its place ahead of
    // item 23.
    EXPECT_THAT(counts(state.owned.item), ElementsAre(Pair(101, 7), Pair(23, 5)));
    EXPECT_EQ(state.purse.devilcoin_num.value(), 200 + 13000);
    ASSERT_EQ(state.owned.equ.size(), 1U);
    state.owned.equip(0);
    EXPECT_EQ(equ_bonus(state.owned.equ_equed), (stats{.maxhp = 1000, .maxmp = 1000}));
}

} // namespace
} // namespace quillmoor
