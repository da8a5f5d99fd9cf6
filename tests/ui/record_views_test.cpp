/*
 * Checks the colour that star_format gives a star count against a table with the counts on either
 * side of each change, so a boundary moved by one shows: 3 is still 0xFFFFFF, 4 already 0x0066FF.
 */
#include "ui/record_views.h"
#include "ui/text_formats.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace quillmoor {
namespace {

TEST(record_views, a_piece_takes_the_colour_of_its_tier_of_three_stars_and_thirteen_stays_orange) {
    const std::vector<std::pair<int, rgb>> tiers{{0, 0xFFFFFF},  {3, 0xFFFFFF},  {4, 0x0066FF},  {6, 0x0066FF},
                                                 {7, 0xCCCC00},  {9, 0xCCCC00},  {10, 0xCC6600}, {13, 0xCC6600},
                                                 {15, 0xCC6600}, {16, 0xFF0000}, {40, 0xFF0000}};
    for (const auto& [star, colour] : tiers) {
        EXPECT_EQ(star_format(star).colour, colour) << star;
    }
}

} // namespace
} // namespace quillmoor
