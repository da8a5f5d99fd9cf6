// The counters and bars over the map, and the status refresh in which nearly every action ends.
#pragma once

#include "core/autosave.h"
#include "core/dragon.h"
#include "core/purse.h"
#include "platform/display/picture.h"
#include "platform/display/text_field.h"
#include "ui/vital_bar.h"

#include <string>

namespace quillmoor {

/// "×20".
std::string count_text(const guarded_pair& amount);
/// ":85/120".
std::string ap_count_text(const purse_state& purse, const dragon_state& dragon);
/// "12/100".
std::string dss_count_text(const purse_state& purse);

class hud {
public:
    hud(display& root, autosave& saving, dragon_state& player, const purse_state& currencies);

    /// For the screens that have counters of their own.
    event<> refreshed;

    /// Puts the counters and bars on top of the stage, brought up to date.
    void show();
    /// The bars stay in sight during a battle.
    void raise_bars() { stage.attach(bars, {5, 0}); }

    /// Caps HP and MP, rewrites every status text but the AP, and saves.
    void text_forrmat_set();
    /// Move a bar's fill, and then refresh the status.
    void hp_adj();
    void mp_adj();
    void show_ap();

private:
    display& stage;
    autosave& saves;
    dragon_state& dragon;
    const purse_state& purse;

    /// Keeps the counters readable over whatever city names scroll beneath them.
    picture haze{stage, "hud_haze_pic0"};
    container counters;
    text_field ap_text;
    text_field devilpower_text;
    text_field devilcoin_text;
    vital_bars bars;
};

} // namespace quillmoor
