// Where things are in the world, and how the view, the overview and a trip relate to that. Map coordinates are those of
// the map layer.
#pragma once

#include "core/world_points.h"
#include "platform/geometry.h"

#include <variant>

namespace quillmoor {

enum class building { blacksmith, temple, park };

/// A building, or a world point by its number.
using map_place = std::variant<building, int>;

/// How far above a place the dragon is set down when it leaves it.
inline constexpr double distence = 95;

inline constexpr rect world_area{world_origin.x, world_origin.y, world_width, world_height};
inline constexpr rect overview_area{0, 0, 1163, 480};

/// The foot of the place's icon. For the phoenix that is its home, wherever it flies.
point position_of(map_place place, const position_state& positions);

point to_overview(point on_map);
point from_overview(point on_overview);

/// Where the map layer must stand to show the dragon: centred on it, or within a stage's size of the world's edge,
/// flush with that edge.
point view_on(point dragon);

/// A straight walk from one map position to another.
class trip {
public:
    trip(point from, point to);

    point target() const { return goal; }
    /// One pixel long.
    point heading() const { return direction; }
    bool goes_right() const { return rightward; }
    /// The dragon is not set on the target: it stops where the step that reached it has left it.
    bool ends_at(point dragon) const;

private:
    point goal;
    point direction;
    bool rightward;
    bool upright;
};

} // namespace quillmoor
