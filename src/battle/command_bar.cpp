/*
 * Lays out the buttons for an attack turn or a defence turn and reports the player's tap through
 * one of three events. Both turns fill the same container, which the tap empties. While the
 * tutorial stage is battle_pending, each offer also puts up a help picture that goes at the next
 * press of the stage.
 */
#include "battle/command_bar.h"

#include <array>

namespace quillmoor {
namespace {

template <class Command>
struct button {
    int slot = 0;
    std::string_view face;
    Command command;
};

// These take slots 0 to 2. Slot 3 of the attack turn is for the items button, which is no attack
// and is added separately in offer_attacks().
constexpr std::array attack_buttons{
    button<attack_type>{.slot = 0, .face = "battle_btn_pic0", .command = attack_type::normal},
    button<attack_type>{.slot = 1, .face = "battle_btn_pic1", .command = attack_type::magic},
    button<attack_type>{.slot = 2, .face = "battle_btn_pic2", .command = attack_type::special},
};

constexpr std::array defence_buttons{
    button<defence>{.slot = 0, .face = "battle_btn_pic3", .command = defence::guard},
    button<defence>{.slot = 1, .face = "battle_btn_pic4", .command = defence::magic_guard},
    button<defence>{.slot = 2, .face = "battle_btn_pic5", .command = defence::counter},
    button<defence>{.slot = 3, .face = "battle_btn_pic6", .command = defence::flee},
};

} // namespace

command_bar::command_bar(const screen_kit& kit, container& battle_layer, const dragon_state& player,
                         tutorial_stage& tutorial)
    : screen_kit(kit), layer(battle_layer), dragon(player), first_time(tutorial) {}

template <class Command>
void command_bar::make_button(int slot, std::string_view face, Command command) {
    // Buttons stand 100 apart from x = 10, so slot 3 is at 310. The row is cleared before the
    // command runs, because a handler that offers a new row at once would otherwise lose it again.
    buttons.make<picture>({10.0 + 100 * slot, 140}, stage, face).tapped.add([this, command] {
        buttons.clear();
        command();
    });
}

void command_bar::offer_attacks() {
    layer.attach(buttons);
    for (const auto& each : attack_buttons) {
        if (can_afford(dragon, each.command)) {
            make_button(each.slot, each.face, [this, each] { attack_chosen.raise(each.command); });
        }
    }
    make_button(3, "battle_btn_pic7", [this] { items_chosen.raise(); });

    if (first_time == tutorial_stage::battle_pending) {
        show_help("battle_intro_pic1");
        // The German picture's footer quotes a message of the battle, and leaves its words to the language file.
        if (lang.code == "de") {
            help.make<text_field>({442, 138}, stage, text_format{.size = 21},
                                  text_frame{.width = 220, .height = 28, .align = text_align::centre},
                                  strings.newbie34);
        }
    }
}

void command_bar::offer_defences() {
    layer.attach(buttons);
    for (const auto& each : defence_buttons) {
        make_button(each.slot, each.face, [this, each] { defence_chosen.raise(each.command); });
    }

    if (first_time == tutorial_stage::battle_pending) {
        show_help("battle_intro_pic2");
        // This joins the handler that show_help() has set on the same press, so the press that
        // clears the help also ends the tutorial. The attack help leaves the stage pending, or
        // this second help would not appear.
        stage.pressed.once(this, &command_bar::last_help_read);
    }
}

void command_bar::show_help(std::string_view picture_name) {
    layer.attach(help, {65, 300});
    help.make<picture>({0, 0}, stage, lang.picture(picture_name));
    stage.pressed.once(this, &command_bar::first_battle);
}

} // namespace quillmoor
