// The row of buttons from which the player attacks or defends, and the help that comes with it in the first battle. A
// tap takes the whole row away, so no turn gets two commands.
#pragma once

#include "battle/combat.h"
#include "core/dragon.h"
#include "core/progress.h"
#include "ui/screen_kit.h"

#include <string_view>

namespace quillmoor {

class command_bar : screen_kit {
public:
    command_bar(const screen_kit& kit, container& battle_layer, const dragon_state& player, tutorial_stage& tutorial);

    event<attack_type> attack_chosen;
    event<> items_chosen;
    event<defence> defence_chosen;

    /// An attack that the dragon's MP does not cover leaves its slot empty.
    void offer_attacks();
    void offer_defences();

private:
    template <class Command>
    void make_button(int slot, std::string_view face, Command command);
    void show_help(std::string_view picture_name);
    void first_battle() { help.clear(); }
    void last_help_read() { first_time = tutorial_stage::done; }

    container& layer;
    const dragon_state& dragon;
    tutorial_stage& first_time;
    container buttons;
    container help;
};

} // namespace quillmoor
