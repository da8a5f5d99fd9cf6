// The dragon as it is seen on the map: four frames to the left and four to the right for each form.
#pragma once

#include "platform/display/bitmap.h"
#include "platform/display/display.h"

namespace quillmoor {

class walking_sprite : public container {
public:
    walking_sprite(display& root, int dragon_kind);

    /// A form other than the one shown starts on its first frame, facing right.
    void decide_dragon(int dragon_kind);

    /// The picture changes, and turns round, only on the walk's half-second beat.
    void monster_move(bool to_the_right);
    void stand() { mytimer.stop(); }

private:
    void gogo();
    void show_frame();

    display& stage;
    bitmap monster{120, 98};
    timer mytimer;
    int form = -1;
    bool faces_right = true;
    int left_frame = 0;
    int right_frame = 0;
};

} // namespace quillmoor
