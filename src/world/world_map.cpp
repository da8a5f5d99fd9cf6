/*
 * Builds the map as one container that is dragged as a whole, and finds the place that a display
 * object overlaps. The background is attached first, then flags, icons, the two labels and last
 * the buildings, and this order decides what covers what. After that, points change through
 * raise_flag and move_point, which find a point's marks by its number, counted from 1.
 */
#include "world/world_map.h"

#include "core/numbers.h"
#include "platform/display/overlap.h"

#include <array>

namespace quillmoor {
namespace {

/// By `gakind`, from 1.
constexpr std::array<std::string_view, 16> icons{
    "city_small_pic0",  "city_small_pic1",        "city_small_pic2",     "city_small_pic3",
    "city_small_pic4",  "city_small_pic5",        "city_small_pic6",     "city_small_pic7",
    "city_small_pic8",  "ocean_heart_small_pic0", "sea_small_pic0",      "field_small_pic0",
    "field_small_pic2", "cave_small_pic0",        "phoenix_small_right", "altar_small_pic0",
};

/// By capture state, from normal.
constexpr std::array<std::string_view, 3> flag_pictures{"white_flag_pic0", "blue_flag_pic0", "red_flag_pic0"};

/// Keeps the stage inside the world picture.
constexpr rect dragBound{-world_area.x, -world_area.y, stage_area.width - world_area.width,
                         stage_area.height - world_area.height};

} // namespace

// Makes the marks without attaching or placing them, which lay_out_points does. A gakind of 1
// takes the first icon and 16 the last; anything else makes at() throw.
world_map::point_marks::point_marks(display& stage, const world_point& place)
    : white_flag_mc(stage), gagaay(stage, icons.at(static_cast<std::size_t>(place.gakind - 1))),
      galvtext(stage, textfo, {.width = 35, .height = 35}, decimal(place.galv)),
      gaayname(stage, textfo, {.width = 220, .height = 40}, std::string{place.gaayname}) {}

world_map::world_map(const screen_kit& kit, const capture_states& captures, const position_state& positions)
    : screen_kit(kit), gastat(captures) {
    // picture_drags is read at each press, so it can be switched at any time. The names call
    // movemap directly and are not held back by it.
    sp.make<picture>(world_area.corner(), stage, "background").pressed.add([this] {
        if (picture_drags) {
            movemap();
        }
    });
    lay_out_points(positions);

    const auto lay_out_building = [&](building house, std::string_view icon, const std::string& name,
                                      text_frame frame) {
        const point at = position_of(house, positions);
        buildings.push_back({.house = house, .icon = &sp.make<picture>(at, stage, icon)});
        sp.make<text_field>(at + point{-40, 10}, stage, textfo, frame, name);
    };
    lay_out_building(building::blacksmith, "weapon_house_pic0", strings.blacksmith_house, {.width = 280, .height = 40});
    lay_out_building(building::temple, "city_tempo_small_pic0", strings.devil_temple, {.width = 220});
    lay_out_building(building::park, "small_playpark_pic0", strings.amusement_park, {.width = 280});
}

// Flags first and names last, so that no icon hides a neighbour's label.
void world_map::lay_out_points(const position_state& positions) {
    for (int number = 1; number <= ponum; ++number) {
        // The marks must exist before move_point and raise_flag look them up. A deque does not
        // move its elements as it grows, so flags attached during this loop keep their addresses.
        points.emplace_back(stage, world_point_at(number));
        move_point(number, position_of(number, positions));
        raise_flag(number);
    }
    for (point_marks& marks : points) {
        sp.attach(marks.gagaay);
    }
    for (point_marks& marks : points) {
        sp.attach(marks.galvtext);
    }
    for (point_marks& marks : points) {
        sp.attach(marks.gaayname);
        marks.gaayname.pressed.add(this, &world_map::movemap);
    }
}

void world_map::raise_flag(int point_number) {
    point_marks& marks = marks_of(point_number);
    // An unchanged state returns without attaching again, so the flag keeps its place among the
    // layers.
    if (marks.flown != gastat[point_number]) {
        marks.flown = gastat[point_number];
        marks.white_flag_mc.show(flag_pictures.at(static_cast<std::size_t>(marks.flown) - 1));
        sp.attach(marks.white_flag_mc);
    }
}

void world_map::move_point(int point_number, point to) {
    point_marks& marks = marks_of(point_number);
    // Each offset is taken from the new position, not the old one, so repeated moves cannot drift.
    // A point moved to (100, 200) has its flag at (130, 200) and its name at (50, 205).
    marks.gagaay.position = to;
    marks.white_flag_mc.position = to + point{30, 0};
    marks.galvtext.position = to + point{-10, -60};
    marks.gaayname.position = to + point{-50, 5};
}

std::optional<map_place> world_map::place_touched_by(const display_object& dragon) const {
    for (const building_mark& mark : buildings) {
        if (overlaps(dragon, *mark.icon)) {
            return mark.house;
        }
    }
    // Point 1 is the first element, so counting along with the loop gives the number to return.
    int number = 1;
    for (const point_marks& marks : points) {
        if (overlaps(dragon, marks.gagaay)) {
            return number;
        }
        ++number;
    }
    return std::nullopt;
}

void world_map::movemap() {
    stage.start_drag(sp, dragBound);
}

} // namespace quillmoor
