/*
 * Checks how many points of each level count as won, with every point taken and then with a few
 * taken at different difficulties.
 */
#include "core/progress.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(conquest, the_ten_levels_share_out_the_hundred_points) {
    capture_states gastat;
    gastat.in_order.fill(capture::normal);
    std::vector<int> counts;
    for (int level = 1; level <= max_enemy_lv; ++level) {
        counts.push_back(dss_count(gastat, level));
    }
    EXPECT_THAT(counts, testing::ElementsAre(10, 10, 10, 11, 10, 13, 15, 16, 3, 2));
}

TEST(conquest, a_win_counts_for_its_difficulty_and_the_easier_ones) {
    capture_states gastat;
    gastat[8] = capture::normal;
    gastat[10] = capture::hard;
    gastat[93] = capture::hell;
    // Points 8, 10 and 93 all belong to level 4. Without a difficulty all three count; hard leaves
    // out point 8, and hell leaves only point 93.
    EXPECT_EQ(dss_count(gastat, 4), 3);
    EXPECT_EQ(dss_count(gastat, 4, capture::hard), 2);
    EXPECT_EQ(dss_count(gastat, 4, capture::hell), 1);
}

} // namespace
} // namespace quillmoor
