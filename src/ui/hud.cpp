/*
 * Shows the player's HP, MP, AP, DP and coins, and turns a status refresh into a save. hp_adj and
 * mp_adj move a bar and then call text_forrmat_set, which caps HP and MP, rewrites the figures,
 * tells the listeners of refreshed and saves last. The town's counters are such listeners, so one
 * call brings them up to date too.
 */
#include "ui/hud.h"

#include "core/numbers.h"
#include "core/world_points.h"
#include "ui/text_formats.h"

namespace quillmoor {

std::string count_text(const guarded_pair& amount) {
    return "×" + decimal(amount.value());
}

std::string ap_count_text(const purse_state& purse, const dragon_state& dragon) {
    // 5 of 20 reads as :5/20.
    return ":" + decimal(purse.ap_num.value()) + "/" + decimal(maxap_num(dragon).value());
}

std::string dss_count_text(const purse_state& purse) {
    return decimal(purse.dss_num.value()) + "/" + decimal(ponum);
}

// Each counter's frame ends where the next icon begins, so a long number shrinks rather than run into it. The
// nudges bring the three onto one baseline.
hud::hud(display& root, autosave& saving, dragon_state& player, const purse_state& currencies)
    : stage(root), saves(saving), dragon(player), purse(currencies),
      ap_text(stage, textfo2, {.width = 160, .nudge = {0, 5}}),
      devilpower_text(stage, textfo2, {.width = 92, .nudge = {0, -1}}),
      devilcoin_text(stage, textfo2, {.width = 94, .nudge = {0, -4}}), bars(stage) {
    counters.make<picture>({250, 20}, stage, "ap_pic0");
    counters.attach(ap_text, {290, 17});
    counters.make<picture>({450, 5}, stage, "devil_power_pic0");
    counters.attach(devilpower_text, {490, 23});
    counters.make<picture>({580, 13}, stage, "devilcoin_pic0");
    counters.attach(devilcoin_text, {640, 26});
}

void hud::show() {
    // Touches must pass through the haze to the screen beneath.
    haze.touchable = false;
    stage.attach(haze);
    stage.attach(counters);
    raise_bars();
    show_ap();
    hp_adj();
    mp_adj();
}

void hud::text_forrmat_set() {
    // Before the figures are read, so that what is shown and saved is already capped.
    cap_hp_mp(dragon);
    const stats shown = effective_stats(dragon);
    bars.hp.write(dragon.nowhp.value(), shown.maxhp);
    bars.mp.write(dragon.nowmp.value(), shown.maxmp);
    devilpower_text.set_text(count_text(purse.devilpower_num));
    devilcoin_text.set_text(count_text(purse.devilcoin_num));
    refreshed.raise();
    saves.save_act();
}

void hud::hp_adj() {
    bars.hp.fill_to(dragon.nowhp.value(), exact_maxhp(dragon));
    text_forrmat_set();
}

void hud::mp_adj() {
    bars.mp.fill_to(dragon.nowmp.value(), exact_maxmp(dragon));
    text_forrmat_set();
}

void hud::show_ap() {
    // A status refresh leaves AP alone, so a change to it needs this call.
    ap_text.set_text(ap_count_text(purse, dragon));
}

} // namespace quillmoor
