// The two sound settings, each 0..1 in steps of a tenth.
#pragma once

namespace quillmoor {

struct volume_state {
    double vocontrol_music = 0.5;
    double vocontrol_sound = 0.5;

    bool operator==(const volume_state&) const = default;
};

} // namespace quillmoor
