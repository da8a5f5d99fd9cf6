// The devil temple, where a dragon with enough soul stones takes its next form in a scene of five seconds.
#pragma once

#include "town/furniture.h"
#include "ui/boxes.h"
#include "ui/list_panel.h"
#include "ui/screen_kit.h"

#include <cstddef>
#include <string>

namespace quillmoor {

// Holds the dragon and the purse by reference, so both must outlive it.
class temple : private screen_kit {
public:
    temple(const screen_kit& kit, dragon_state& player, const purse_state& currencies);

    event<> left;

    void open();

private:
    void tempo();
    void choose_tempo(std::size_t row);
    void ok_ok();
    void refuse(const std::string& reason);
    void tell(const std::string& outcome);
    void return_act_tempo();

    void ok_act();
    void ok_act_2();
    void move_upgrade_mc();
    void ok_act_3();
    void ok_act_4();
    void show_form(int dragon_kind);

    // Rows count from the next form: for a dragon of kind 2, row 0 is kind 3.
    int form_in_row(std::size_t row) const { return dragon.dragon_kind + 1 + static_cast<int>(row); }

    dragon_state& dragon;
    // Const, as stones are measured here and not spent.
    const purse_state& purse;
    // The kind last chosen; OK is not on show before a row has set it.
    int tempo_c = 0;

    backdrop sp_tempo{stage, "city_tempo_pic0"};
    return_block sp_menu_tempo{stage};
    counter stones;
    message_box hint_mc{stage, "hint_pic0"};
    list_panel sp_tempo_content;
    container sp_tempo_detail;
    picture ok_mc{stage, "ok_pic0"};
    message_box message_box_tempo_mc{stage, "message_box_grow_pic0"};
    container requirement;

    container evolution_scene;
    picture dragon_mc{stage};
    picture upgrade_mc{stage, "upgrade_pic0"};
    timer mcTimer10{loop, 1s};
    // Runs twice in a scene, for the spin and for the new form.
    timer mcTimer20{loop, 2s};
};

} // namespace quillmoor
