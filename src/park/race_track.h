// The dragon race as the player watches it: the countdown, the run, and the prizes. Nothing takes a touch until the
// result is shown.
#pragma once

#include "core/inventory.h"
#include "park/prize_box.h"
#include "park/race_rules.h"
#include "ui/screen_kit.h"

#include <deque>
#include <optional>
#include <string>

namespace quillmoor {

class race_track : private screen_kit {
public:
    race_track(const screen_kit& kit, inventory& belongings);

    /// The player has put the result away, and the park's music plays again.
    event<> left;

    /// For a bet whose stake has been paid.
    void race_dragon_game_start(const race_bet& placed);

private:
    void race_dragon_enter();
    void race_dragon_step1();
    void race_dragon_step2();
    void race_dragon_step3();
    void race_dragon_step4();
    void count_down(int number);
    void show_call(const std::string& call, point at, double shadow_offset);

    void rundown_decide();
    void race_dragon_move();
    void pin_medal(picture& medal, int entrant);
    void race_dragon_end();
    void deliver_prize();
    void leave();

    inventory& owned;
    race_bet bet;
    std::optional<race_run> run;

    container layer;
    std::deque<picture> race_dragon;
    container countdown;
    picture medal_golden_mc;
    picture medal_silver_mc;
    picture game_set_mc{stage, "game_set_pic0"};
    prize_box result{stage, strings};
    picture ok_mc{stage, "ok_pic0"};

    timer wait_sec{loop, 3s};
    timer wait_1sec{loop, 1500ms};
    timer wait_1sec_4{loop, 200ms};
    timer game_set_timer{loop, 3s};
};

} // namespace quillmoor
