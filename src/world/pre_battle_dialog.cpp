/*
 * Runs the choice of difficulty and the payment of AP before a battle. The dialog remembers the
 * point when it opens, and choose keeps the difficulty and shows its price. A tap on attack pays
 * at once if the AP suffice, or else brings up the offer of a refill for one DP. Both ways to a
 * battle end in attack_act, which takes the price and announces the fight.
 */
#include "world/pre_battle_dialog.h"

#include "core/numbers.h"

#include <array>

namespace quillmoor {
namespace {

struct difficulty_button {
    difficulty level;
    std::string_view picture;
};

constexpr std::array difficulty_buttons{
    difficulty_button{.level = difficulty::normal, .picture = "pre_battle_normal_btn0"},
    difficulty_button{.level = difficulty::hard, .picture = "pre_battle_hard_btn0"},
    difficulty_button{.level = difficulty::hell, .picture = "pre_battle_hell_btn0"},
};

/// The buttons stand in a row on the dialog's top edge.
constexpr point place_of(difficulty level) {
    // Difficulties count from 1, so the buttons stand at x 220, 340 and 460.
    return {100 + 120.0 * static_cast<int>(level), 50};
}

} // namespace

pre_battle_dialog::pre_battle_dialog(const screen_kit& kit, const dragon_state& player, purse_state& currencies)
    : screen_kit(kit), dragon(player), purse(currencies) {
    lay_out_dialog();
    lay_out_ap_lack_box();
}

void pre_battle_dialog::lay_out_dialog() {
    dialog.make<picture>({220, 100}, stage, "pre_battle_pic0");
    for (const difficulty_button& button : difficulty_buttons) {
        dialog.make<picture>(place_of(button.level), stage, button.picture).tapped.add([this, level = button.level] {
            choose(level);
        });
    }
    // It gets its position from choose, which open calls before the dialog is shown.
    dialog.attach(pre_battle_lv_cover);
    dialog.attach(pre_battle_mc_text, {393, 113});
    dialog.attach(pre_battle_mc_text2, {393, 153});
    dialog.attach(pre_battle_mc_text3, {393, 193});
    dialog.make<picture>({370, 230}, stage, "cancel_pic0").tapped.add(this, &pre_battle_dialog::cancel_act);
    attack_mc.tapped.add(this, &pre_battle_dialog::attack_judge_act);
}

void pre_battle_dialog::lay_out_ap_lack_box() {
    ap_lack_box.make<picture>({250, 150}, stage, "ap_lack_pic0");
    ap_lack_box.make<picture>({253, 190}, stage, "fill_pic0").tapped.add(this, &pre_battle_dialog::fill_jadge);
    ap_lack_box.make<picture>({380, 190}, stage, "cancel_pic0").tapped.add(this, &pre_battle_dialog::cancel_act);
}

void pre_battle_dialog::open(int point_number) {
    // Set before choose runs, which prices the battle by it.
    now_enemy_i = point_number;
    sounds.stop_music();
    sounds.play_effect(pre_battle_sound);

    const world_point place = world_point_at(now_enemy_i);
    pre_battle_mc_text.set_text(decimal(place.galv));
    pre_battle_mc_text2.set_text(std::string{place.gaayname});
    choose(difficulty::normal);
    // The test uses the price on normal: with a maximum of 10 AP and a cost of 8 attack shows, and
    // hell at 16 can still be had through the refill.
    if (maxap_num(dragon).value() >= place.gacost) {
        dialog.attach(attack_mc, {223, 230});
    } else {
        attack_mc.detach();
    }
    stage.attach(dialog);
}

void pre_battle_dialog::choose(difficulty level) {
    chosen = level;
    pre_battle_lv_cover.position = place_of(chosen);
    pre_battle_mc_text3.set_text(decimal(ap_cost(now_enemy_i, chosen)));
}

void pre_battle_dialog::attack_judge_act() {
    // Closing takes away both boxes, so the offer below must be attached after it.
    close();
    if (purse.ap_num.value() >= ap_cost(now_enemy_i, chosen)) {
        attack_act();
    } else {
        stage.attach(ap_lack_box);
    }
}

// A full refill always buys the battle, even one that costs more than the dragon can hold.
void pre_battle_dialog::fill_jadge() {
    close();
    if (purse.devilpower_num.value() < 1) {
        battle_to_shop.raise();
        return;
    }
    purse.devilpower_num.pay(1);
    // The AP are set to the maximum, not added to, so what was left does not count on top.
    purse.ap_num = maxap_num(dragon);
    status.text_forrmat_set();
    attack_act();
}

void pre_battle_dialog::attack_act() {
    purse.ap_num.pay(ap_cost(now_enemy_i, chosen));
    status.show_ap();
    // The payment is saved before the listeners hear of it, so whatever they start comes after the
    // stored price.
    saves.save_act();
    attack_paid.raise(now_enemy_i, chosen);
}

// The dialog may have opened over the shop, whose music is then the one to come back.
void pre_battle_dialog::cancel_act() {
    close();
    sounds.restart_music();
}

void pre_battle_dialog::close() {
    dialog.detach();
    ap_lack_box.detach();
}

} // namespace quillmoor
