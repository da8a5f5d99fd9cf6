// The pokepoke lottery's price page, where a board is chosen and paid for.
#pragma once

#include "core/catalogue.h"
#include "core/purse.h"
#include "park/lottery_rules.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"

namespace quillmoor {

class lottery_booth : private screen_kit {
public:
    lottery_booth(const screen_kit& kit, purse_state& currencies, const catalogue& known);

    /// The booth has closed, and this board is paid for.
    event<const poke_board&> board_bought;
    event<> left;

    /// With no price chosen.
    void open();

private:
    void pokepoke_act();
    void poke_cancel();
    void return_act_playpark_poke();

    purse_state& purse;
    const catalogue& lists;
    const poke_tier* chosen = nullptr;

    container layer;
    return_block bar{stage};
    text_field devilcoin_text{stage, textfo, {.width = 300}};
    picture pokepokecost_cover_mc{stage, "pokepokecost_cover_pic0"};
    message_box refusal{stage, "message_box_win_pic0"};
};

} // namespace quillmoor
