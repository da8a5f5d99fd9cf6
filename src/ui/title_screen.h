// The maker's logo lifts off the stage while the title rises, and then Start is offered.
#pragma once

#include "core/languages.h"
#include "platform/display/picture.h"

namespace quillmoor {

class title_screen {
public:
    title_screen(display& root, const language& lang);

    event<> started;

    void open();

private:
    void wait_timer();
    void move_vesk_act();
    void move_title0_act();
    void start_act();

    display& stage;
    container layer;
    picture vesklogo_mc;
    picture open_mc;
    picture title_mc;
    picture title2_mc;
    picture start2_mc;
    timer logotimer;
};

} // namespace quillmoor
