// What the player sees on reaching a world point: its level, name and cost, the three difficulties, and the offer to
// fill the AP when they are short. It has no cover, so the map stays in use around it.
#pragma once

#include "core/dragon.h"
#include "core/purse.h"
#include "ui/screen_kit.h"
#include "world/enemy.h"

namespace quillmoor {

class pre_battle_dialog : screen_kit {
public:
    pre_battle_dialog(const screen_kit& kit, const dragon_state& player, purse_state& currencies);

    /// The AP are paid; the arguments are the point's number and the difficulty.
    event<int, difficulty> attack_paid;
    /// FILL was tapped with no DP left.
    event<> battle_to_shop;

    void open(int point_number);
    bool is_open() const { return dialog.attached() || ap_lack_box.attached(); }

private:
    void lay_out_dialog();
    void lay_out_ap_lack_box();
    void choose(difficulty level);
    void attack_judge_act();
    void fill_jadge();
    void attack_act();
    void cancel_act();
    void close();

    const dragon_state& dragon;
    purse_state& purse;
    int now_enemy_i = 0;
    difficulty chosen = difficulty::normal;

    container dialog;
    container ap_lack_box;
    picture pre_battle_lv_cover{stage, "pre_battle_lv_cover_pic0"};
    picture attack_mc{stage, "attack_pic0"};
    /// The level, the name and the cost.
    static constexpr point to_row_middle{0, 3};
    text_field pre_battle_mc_text{stage, textfo24, {.width = 50, .height = 40, .nudge = to_row_middle}};
    text_field pre_battle_mc_text2{stage, textfo24, {.width = 200, .height = 40, .nudge = to_row_middle}};
    text_field pre_battle_mc_text3{stage, textfo24, {.width = 50, .height = 40, .nudge = to_row_middle}};
};

} // namespace quillmoor
