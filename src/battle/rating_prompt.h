// Asks the player to rate the game in the store. It covers nothing: the map can be used until it is answered.
#pragma once

#include "core/progress.h"
#include "core/purse.h"
#include "platform/device.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class rating_prompt : screen_kit {
public:
    rating_prompt(const screen_kit& kit, progress_state& advance, purse_state& currencies, device& phone);

    /// One that is open already comes to the front.
    void open() { stage.attach(message_box_win_mc2, {125, 140}); }

private:
    void link_to_google();
    void rank_cancel();

    progress_state& progress;
    purse_state& purse;
    device& machine;

    message_box message_box_win_mc2{stage, "message_box_win_pic1"};
    picture ranking_mc{stage, lang.picture("ranking_pic0")};
    picture ranking_later_mc{stage, lang.picture("ranking_later_pic0")};
};

} // namespace quillmoor
