// The end of the story: with the hundredth soul stone the devil king comes out of the dark to have the last word.
#pragma once

#include "battle/murmur_box.h"
#include "core/progress.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class closing_scene : screen_kit {
public:
    closing_scene(const screen_kit& kit, progress_state& advance);

    event<> finished;

    void open();

private:
    void devilapp_act1();
    void devilapp_act2();
    void devilapp_act3();
    void devilapp_act4();
    void devilapp_act5();
    void return_act_devilapp();

    progress_state& progress;

    container sp_devil;
    murmur_box stranger{stage};
    message_box message_box_win_mc{stage, "message_box_win_pic0"};
    return_block sp_menu_devilapp{stage};
    timer mcTimer20{loop, 2s};
};

} // namespace quillmoor
