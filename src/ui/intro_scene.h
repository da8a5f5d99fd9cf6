// The opening of a new game: something stirs in the dark, the devil king appears, and the story scrolls by until GO.
#pragma once

#include "core/languages.h"
#include "platform/display/picture.h"
#include "ui/boxes.h"
#include "ui/sound_board.h"

#include <cstddef>

namespace quillmoor {

class intro_scene {
public:
    intro_scene(display& root, sound_board& board, const language& lang);

    event<> finished;

    void open();

private:
    void open_act_1();
    void open_act_05();
    void swing_act();
    void open_act_9();
    void open_act_10();
    void move_introtext_mc();
    void gotoreadme();

    display& stage;
    sound_board& sounds;
    container layer;
    message_box message_box_win_mc;
    picture introtext_mc;
    picture go_mc;
    timer mcTimer20;
    timer mcTimer05;
    std::size_t swings_done = 0;
};

} // namespace quillmoor
