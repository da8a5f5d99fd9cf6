/*
 * The English catalogue is checked for its wording and for how many skills each level opens.
 * Expected texts join name and description, so one comparison covers rank and effect.
 */
#include "core/catalogue.h"
#include "core/fixtures.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quillmoor {
namespace {

std::string shown(const auto& entry) {
    return entry.namee + ": " + entry.dsc;
}

TEST(catalogue, names_rank_by_level_and_descriptions_state_the_effect) {
    const catalogue& known = english_catalogue();
    EXPECT_EQ(shown(known.item(161)), "HP Potion L6: + 6000 HP");
    EXPECT_EQ(shown(known.item(23)), "Elixir L2: + 500 HP ,+ 200 MP");
    EXPECT_EQ(shown(known.item(122)), "Guard Potion L5: - 100 damage");
    EXPECT_EQ(shown(known.item(182)), "Thaw Tonic L5: Cures freezing. Resistance + 30%");
    EXPECT_EQ(shown(known.skill(23)), "HP Regen L1: HP recovery speed outside battle +1");
    // Numbers don't follow rank: skill 14 is L4 of the family whose L1 is skill 23.
    EXPECT_EQ(shown(known.skill(14)), "HP Regen L4: HP recovery speed outside battle +5");
    EXPECT_EQ(shown(known.skill(73)), "Titan Soul L3: Maximum MP +30%");
    // Item numbers have gaps, and asking for one throws.
    EXPECT_THROW(item_data_of(7), std::out_of_range);
}

TEST(catalogue, the_pool_of_skills_grows_with_the_level) {
    std::vector<long> pool;
    for (int level = 1; level <= 10; ++level) {
        pool.push_back(std::ranges::count_if(english_catalogue().skills_list(),
                                             [&](const auto& skill) { return skill.lv <= level; }));
    }
    // The counts are cumulative: 9 skills at level 1 and 15 up to level 2 mean six new ones.
    EXPECT_THAT(pool, testing::ElementsAre(9, 15, 25, 31, 40, 46, 55, 61, 71, 73));
}

} // namespace
} // namespace quillmoor
