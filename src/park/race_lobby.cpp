/*
 * Takes the player's bet on a race: a level, a stake in AP and two medals on the entrants. The
 * level, the stake and the city level are kept in bet as they change, while the medals are read
 * from the paddock when the player confirms. A bet that passes the check is paid and saved before
 * bet_placed is raised; otherwise a refusal is shown until the next press.
 */
#include "park/race_lobby.h"

#include "core/numbers.h"
#include "park/race_pictures.h"

#include <array>

namespace quillmoor {
namespace {

constexpr std::array pad_amounts{1, 5, 10, 50, 100, 500, 1000};

/// The pad's nine keys, row by row from 0.
point key_place(std::size_t key) {
    // Key 5 is column 2 of row 1, at {548, 144}. The seven amounts take keys 0 to 6, which leaves
    // key 7 for the sign change and key 8 for clearing.
    const std::size_t column = key % 3;
    const std::size_t row = key / 3;
    return {336.0 + 106 * column, 82.0 + 62 * row};
}

} // namespace

race_lobby::race_lobby(const screen_kit& kit, purse_state& currencies, const dragon_state& player,
                       const capture_states& captures)
    : screen_kit(kit), purse(currencies), dragon(player), gastat(captures) {
    layer.attach(bar);
    bar.arrow.tapped.add(this, &race_lobby::return_act_playpark2);
    layer.make<picture>({20, 24}, stage, "ap_pic0");
    layer.attach(ap_text, {60, 24});
    make_level_panel();
    make_stake_pad();
    layer.attach(entrants, {120, 280});
    layer.make<picture>({664, 144}, stage, "ok_pic0").tapped.add(this, &race_lobby::race_dragon_start);
    refusal.text.set_frame(win_message_text);
    refusal.text.position = {5, 5};
    refusal.show_continue_mark();
}

void race_lobby::make_level_panel() {
    auto& panel = layer.make<container>({20, 97});
    panel.make<picture>({0, 0}, stage, "playpark_dragon_race_cover1_pic0");
    // The arrows may ask for a level out of range, as set_race_lv ignores it.
    panel.make<picture>({24, 18}, stage, "arrow_pic1").tapped.add([this] { set_race_lv(bet.dragon_race_lv - 1); });
    panel.attach(lv_text, {80, 29});
    panel.make<picture>({220, 18}, stage, "arrow_pic0").tapped.add([this] { set_race_lv(bet.dragon_race_lv + 1); });
    panel.attach(ap_use_text, {40, 94});
}

void race_lobby::make_stake_pad() {
    std::size_t key = 0;
    for (const int amount : pad_amounts) {
        auto& button = layer.make<picture>(key_place(key++), stage, "num" + decimal(amount) + "_btn_pic0");
        button.tapped.add([this, amount] { num_btn_act(amount); });
    }
    auto& numchange_btn_mc = layer.make<picture>(key_place(key++), stage, "numchange_btn_pic0");
    // The cover lies exactly over the button, so the next tap lands on the cover and takes it off.
    // Whether it is attached is the only record of the pad's sign.
    numchange_btn_cover_mc.position = numchange_btn_mc.position;
    numchange_btn_mc.tapped.add([this] { layer.attach(numchange_btn_cover_mc); });
    numchange_btn_cover_mc.tapped.add([this] { numchange_btn_cover_mc.detach(); });
    layer.make<picture>(key_place(key), stage, "numclear_btn_pic0").tapped.add(this, &race_lobby::numclear_btn_act);
}

void race_lobby::open() {
    // This has to come before set_race_lv, which resets the stake to a cost that depends on the
    // city level.
    bet.current_city_lv = highest_city_lv(gastat);
    // Setting the level to what it already is redraws the entrants and resets the stake, so the
    // last race's stake isn't carried over.
    set_race_lv(bet.dragon_race_lv);
    ap_text.set_text(ap_count_text(purse, dragon));
    numchange_btn_cover_mc.detach();
    entrants.send_medals_home();
    stage.attach(layer);
}

void race_lobby::set_race_lv(int level) {
    if (level < 1 || level > max_race_lv) {
        return;
    }
    bet.dragon_race_lv = level;
    lv_text.set_text("LV " + decimal(level));
    entrants.show_entrants(entrant_count(level));
    // A new level discards the stake entered so far.
    numclear_btn_act();
}

void race_lobby::set_stake(double stake) {
    bet.dragon_race_AP = stake;
    ap_use_text.set_text("AP " + decimal(stake));
}

void race_lobby::numclear_btn_act() {
    set_stake(lv_ap_cost(bet.current_city_lv));
}

void race_lobby::num_btn_act(int amount) {
    // With the cover on, the keys subtract: a stake of 100 and the 50 key ask for 50, without it
    // for 150. bounded_stake then has the last word, given the city level and the AP in hand.
    const int change = numchange_btn_cover_mc.attached() ? -amount : amount;
    set_stake(bounded_stake(bet.dragon_race_AP + change, bet.current_city_lv, purse.ap_num.value()));
}

void race_lobby::race_dragon_start() {
    bet.medals = entrants.prediction();
    if (const auto reason = check_bet(bet, purse.ap_num.value())) {
        refuse(*reason);
        return;
    }
    // The stake is paid and saved before the race is announced, so the listeners start with the AP
    // already spent.
    purse.ap_num.pay(bet.dragon_race_AP);
    saves.save_act();
    layer.detach();
    bet_placed.raise(bet);
}

void race_lobby::refuse(race_refusal reason) {
    if (reason == race_refusal::too_little_ap) {
        refusal.say("AP < " + decimal(lv_ap_cost(bet.current_city_lv)) + "!");
    } else {
        missing_medal.show(reason == race_refusal::no_golden_medal ? golden_medal_picture : silver_medal_picture);
        refusal.attach(missing_medal, {30, 30});
    }
    layer.attach(refusal, {130, 150});
    // The press is awaited once per refusal, and one anywhere on the stage will do.
    stage.pressed.once(this, &race_lobby::race_dragon_cancel);
}

void race_lobby::race_dragon_cancel() {
    refusal.detach();
    // The box serves both kinds of refusal, so text and medal are both removed; otherwise an old
    // AP message would show behind the next missing medal.
    refusal.say("");
    missing_medal.detach();
}

void race_lobby::return_act_playpark2() {
    layer.detach();
    left.raise();
}

} // namespace quillmoor
