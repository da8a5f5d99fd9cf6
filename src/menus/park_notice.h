// The notice on the map that tells of the amusement park. It comes up whenever the player leaves the menu, until it has
// been tapped away.
#pragma once

#include "core/progress.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class park_notice {
public:
    park_notice(const screen_kit& kit, progress_state& flags, container& map_layer);

    void put_up();

private:
    void remove_new_po();

    progress_state& progress;
    container& sp;
    container new_po_mc;
};

} // namespace quillmoor
