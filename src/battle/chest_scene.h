// The devil king's gift: he flashes by in a clap of thunder and leaves a chest, which pays when it is tapped.
#pragma once

#include "battle/milestones.h"
#include "battle/reward_box.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class chest_scene : screen_kit {
public:
    chest_scene(const screen_kit& kit, progress_state& advance, purse_state& currencies, inventory& belongings,
                const catalogue& lists);

    event<> finished;

    void open();

private:
    void open_chest_00();
    void open_act_01();
    void open_chest_02();
    void open_chest_03();

    /// Empties the scene down to the war map.
    void set_backdrop();
    void show_prize(const reward_line& line);

    progress_state& progress;
    purse_state& purse;
    inventory& owned;
    const catalogue& known;

    container layer;
    picture chest_mc{stage, "chest_pic0"};
    timer mcTimer20{loop, 2s};
    timer mcTimer05{loop, 500ms};
};

} // namespace quillmoor
