/*
 * Checks the table of world points and their places on the map.
 */
#include "core/world_points.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(world_points, a_point_has_the_defender_of_its_kind) {
    const world_point first = world_point_at(1);
    EXPECT_EQ(first.gaayname, "Anchorage");
    EXPECT_EQ(first.gaarmy.hp, 7200);
    EXPECT_EQ(first.rates.burn.atk_rate, 15);
    EXPECT_EQ(first.rates.icy.def_rate, 40);
    EXPECT_EQ(world_point_at(ponum).gacost, 100);
    for (int point = 1; point <= ponum; ++point) {
        // An equality of two conditions, so it checks both sides: points up to last_city have
        // picture 1, and no later point has it.
        EXPECT_EQ(world_point_at(point).gacareerpic == 1, point <= last_city) << point;
    }
}

TEST(world_points, places_are_in_map_coordinates_and_the_phoenix_starts_where_the_save_says) {
    // Map coordinates are the listed ones less 3300 and 800, so point 1 lies at (-2928, -612).
    EXPECT_THAT(point_position(1, {}), testing::FieldsAre(372 - 3300, 188 - 800));
    EXPECT_THAT(point_position(phoenix_point, {}), testing::FieldsAre(1000, 800));
}

} // namespace
} // namespace quillmoor
