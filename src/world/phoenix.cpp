#include "world/phoenix.h"

namespace quillmoor {
namespace {

/// It keeps clear of the world's bottom edge.
constexpr rect sky{world_area.x, world_area.y, world_area.width, 3212};

/// Forward or back by halves; a draw of exactly 0 leaves the axis still.
double fly_judge(double draw) {
    if (draw == 0) {
        return 0;
    }
    return draw <= 0.5 ? 1 : -1;
}

double wrapped(double place, double low, double high) {
    if (place >= high) {
        return low;
    }
    return place < low ? high : place;
}

} // namespace

phoenix::phoenix(event_loop& main_loop, dice& chance, world_map& world, point home)
    : loop(main_loop), roll(chance), map(world), fly_timer(loop, 20s), position(home) {
    fly_timer.ticked.add(this, &phoenix::change_dir);
    fly_timer.start();
}

void phoenix::change_dir() {
    const double fly_judge_x = fly_judge(roll.uniform());
    const double fly_judge_y = fly_judge(roll.uniform());
    fly.x = fly_judge_x * roll.roll(4);
    fly.y = fly_judge_y * roll.roll(4);
    loop.ticked.add(this, &phoenix::change_dir_act);
}

void phoenix::change_dir_act() {
    position = {wrapped(position.x + fly.x, sky.x, sky.right()), wrapped(position.y + fly.y, sky.y, sky.bottom())};
    map.move_point(phoenix_point, position);
}

} // namespace quillmoor
