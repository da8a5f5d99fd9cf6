// Where a dragon race is set up: its level, the stake, and the predicted winner and runner-up.
#pragma once

#include "core/progress.h"
#include "core/purse.h"
#include "park/paddock.h"
#include "park/race_rules.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class race_lobby : private screen_kit {
public:
    race_lobby(const screen_kit& kit, purse_state& currencies, const dragon_state& player,
               const capture_states& captures);

    /// The lobby has closed, and the stake is paid.
    event<const race_bet&> bet_placed;
    event<> left;

    /// Only the race level is kept from the last visit.
    void open();

private:
    void make_level_panel();
    void make_stake_pad();

    void set_race_lv(int level);
    void set_stake(double stake);
    void numclear_btn_act();
    void num_btn_act(int amount);

    void race_dragon_start();
    void refuse(race_refusal reason);
    void race_dragon_cancel();
    void return_act_playpark2();

    purse_state& purse;
    const dragon_state& dragon;
    const capture_states& gastat;
    race_bet bet;

    container layer;
    return_block bar{stage};
    text_field ap_text{stage, textfo2, {.width = 300}};
    text_field lv_text{stage, textfo, {.width = 140, .align = text_align::centre}};
    text_field ap_use_text{stage, textfo, {.width = 220, .align = text_align::centre}};
    /// While it lies over the plus button, the amounts subtract.
    picture numchange_btn_cover_mc{stage, "numchange_btn_cover_pic0"};
    paddock entrants{stage};
    message_box refusal{stage, "message_box_win_pic1"};
    picture missing_medal{stage};
};

} // namespace quillmoor
