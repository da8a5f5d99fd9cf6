/*
 * Turns places into map coordinates, converts between map and overview, positions the map layer
 * and tells when a walk has reached its goal. A trip fixes its direction and its end test when it
 * is made; the walker then moves by the heading and asks ends_at after the step.
 */
#include "world/geography.h"

#include <cmath>

namespace quillmoor {
namespace {

map_spot site_of(building house) {
    switch (house) {
    case building::blacksmith:
        return on_world(3900, 950);
    case building::temple:
        return on_world(5618, 3103);
    case building::park:
        break;
    }
    return on_world(6705, 2104);
}

point unit_vector(point along) {
    const double angle = std::atan2(along.y, along.x);
    // Equal points give atan2(0, 0) = 0 and so the heading (1, 0), where dividing by the length
    // would divide by zero.
    return {std::cos(angle), std::sin(angle)};
}

/// Less than this to one side counts as straight up or down: the sideways share of a step would be lost in rounding,
/// and the dragon would never pass the target's x.
constexpr double least_sideways = 1e-6;

} // namespace

point position_of(map_place place, const position_state& positions) {
    const building* house = std::get_if<building>(&place);
    const map_spot spot = house != nullptr ? site_of(*house) : point_position(std::get<int>(place), positions);
    return {spot.x, spot.y};
}

point to_overview(point on_map) {
    const point offset = on_map - world_area.corner();
    return {overview_area.width * offset.x / world_area.width, overview_area.height * offset.y / world_area.height};
}

point from_overview(point on_overview) {
    return world_area.corner() + point{world_area.width * on_overview.x / overview_area.width,
                                       world_area.height * on_overview.y / overview_area.height};
}

point view_on(point dragon) {
    // A dragon at (1000, 500) puts the layer at (-610, -290), which shows the dragon at (390,
    // 210).
    point view = point{390, 210} - dragon;
    if (dragon.x > 3899) {
        view.x = -3899;
    } else if (dragon.x < -2500) {
        view.x = -world_area.x;
    }
    if (dragon.y > 1941) {
        view.y = -1941;
    } else if (dragon.y < -320) {
        view.y = -world_area.y;
    }
    return view;
}

trip::trip(point from, point to)
    : goal(to), direction(unit_vector(to - from)), rightward(to.x >= from.x),
      upright(std::abs(to.x - from.x) < least_sideways) {}

bool trip::ends_at(point dragon) const {
    if (upright) {
        // The product turns the test round for a walk towards smaller y: with the goal at 100 and
        // a heading of -1, a dragon at 96 gives -4 * -1 = 4 and has arrived. A trip to its own
        // start gives 0 and ends at the first test.
        return (dragon.y - goal.y) * direction.y >= 0;
    }
    return rightward ? dragon.x >= goal.x : dragon.x < goal.x;
}

} // namespace quillmoor
