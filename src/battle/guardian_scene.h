// The warning that a level's cities have called their guardian: it is seen to cross the war map and enter one of them.
#pragma once

#include "battle/murmur_box.h"
#include "core/progress.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class guardian_scene : screen_kit {
public:
    guardian_scene(const screen_kit& kit, progress_state& advance) : screen_kit(kit), progress(advance) {}

    event<> finished;

    /// For a city level, 1..8. No guardian of that level or a lower one is announced again.
    void open(int level);

private:
    void city_defender_1();
    void city_defender_2();
    void city_defender_3();
    void move_defender();
    void city_defender_4();
    void city_defender_end();

    progress_state& progress;

    container layer;
    container defender;
    murmur_box stranger{stage};
    message_box message_box_win_mc{stage, "message_box_win_pic0"};
    timer city_defender_timer{loop, 1500ms};
};

} // namespace quillmoor
