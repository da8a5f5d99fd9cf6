/*
 * Runs the growth dialog in two steps: a button of the strip previews an action, and the preview's
 * OK pays for it and shows the gains. Both steps empty the dialog and fill it again, so OK
 * disappears with its preview and another growth needs a new choice.
 */
#include "menus/growth_page.h"

#include "core/numbers.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

struct action_button {
    std::string_view picture;
    const growth_action* action;
};

constexpr std::array action_buttons{
    action_button{"train_pic", &train_act}, action_button{"study_pic", &study_act},
    action_button{"feed_pic", &feed_act},   action_button{"shoot_pic", &shoot_act},
    action_button{"race_pic", &race_act},
};

constexpr point box_place{250, 235};
constexpr point first_line = box_place + point{125, 9};
constexpr double line_pitch = 36;
constexpr point ok_place = box_place + point{416, 33};

std::string growth_label(attribute stat) {
    if (stat == attribute::maxhp) {
        return "MAXHP";
    }
    return stat == attribute::maxmp ? "MAXMP" : label_of(stat);
}

} // namespace

growth_page::growth_page(const screen_kit& kit, dragon_state& player, purse_state& currencies)
    : menu_page(kit), dragon(player), purse(currencies), actions(stage, "menu_in_pic2") {
    for (const action_button& button : action_buttons) {
        // The captured reference outlives the page, because the button table has static storage.
        // The same holds for the actions it points to, which the OK button captures.
        actions.add(button.picture).tapped.add([this, &button] { preview(*button.action); });
    }
    attach(actions);
    attach(dialog);
}

void growth_page::preview(const growth_action& action) {
    show_empty_box();
    for (int line = 0; const growth_line& each : action) {
        const point name_place = write_line(line++, growth_label(each.stat)).position;
        dialog.make<picture>(name_place + point{120, -1}, stage, "arrow_white_pic0");
    }
    dialog.make<picture>(ok_place, stage, "ok_pic0").tapped.add([this, &action] { grow_1(action); });
}

void growth_page::grow_1(const growth_action& action) {
    show_empty_box();
    // grow pays and rolls in one call. An empty result means that there was no DP and nothing
    // changed.
    if (const auto gains = grow(dragon, purse.devilpower_num, action, roll)) {
        for (int line = 0; const growth_line& each : action) {
            write_line(line++, growth_label(each.stat) + " + " + decimal((*gains)[each.stat]));
        }
    } else {
        write_line(0, "Need DP !");
    }
    // Runs after a refusal too, when the stats are as before.
    status.hp_adj();
    status.mp_adj();
}

void growth_page::show_empty_box() {
    dialog.clear();
    dialog.make<picture>(box_place, stage, "message_box_grow_pic0");
}

text_field& growth_page::write_line(int line, std::string words) {
    return dialog.make<text_field>(first_line + point{0, line * line_pitch}, stage, textfo,
                                   text_frame{.width = 200, .height = 40}, std::move(words));
}

} // namespace quillmoor
