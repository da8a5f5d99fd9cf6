// The map layer: the painted world with its hundred points, their labels and flags, and the three buildings. The player
// drags it about beneath everything else.
#pragma once

#include "core/progress.h"
#include "ui/screen_kit.h"
#include "world/geography.h"

#include <deque>
#include <optional>
#include <vector>

namespace quillmoor {

class world_map : screen_kit {
public:
    world_map(const screen_kit& kit, const capture_states& captures, const position_state& positions);

    container sp;
    /// While this is off, only a point's name drags the map.
    bool picture_drags = true;

    /// Shows the flag of the point's capture state as it now is. One that has just been won lies on top of the map.
    void raise_flag(int point_number);
    /// Its labels and its flag go with it.
    void move_point(int point_number, point to);

    /// Of several, a building before a point, and a lower point before a higher.
    std::optional<map_place> place_touched_by(const display_object& dragon) const;

private:
    struct point_marks {
        point_marks(display& stage, const world_point& place);

        capture flown = capture::none;
        picture white_flag_mc;
        picture gagaay;
        text_field galvtext;
        text_field gaayname;
    };

    struct building_mark {
        building house;
        const picture* icon;
    };

    point_marks& marks_of(int point_number) { return points.at(static_cast<std::size_t>(point_number - 1)); }
    void lay_out_points(const position_state& positions);
    void movemap();

    const capture_states& gastat;
    std::deque<point_marks> points;
    std::vector<building_mark> buildings;
};

} // namespace quillmoor
