/*
 * Lists the forms above the dragon's own, shows the stones a chosen one needs, and plays the scene
 * when the wish is granted. A choice goes from choose_tempo through tempo_c to ok_ok, which either
 * refuses or starts the chain from ok_act to ok_act_4, where a timer leads from one step to the
 * next. Requirements, refusals and the final message share one box, and tell empties it and the
 * portrait before anything new is put there.
 */
#include "town/temple.h"

#include "core/numbers.h"
#include "town/evolution.h"

namespace quillmoor {
namespace {

constexpr list_style form_list_style{
    .width = 250, .rows_in_view = max_dragon_kind, .cover = "tempo_pic", .name_indent = 6};
constexpr point list_place{13, 15};
constexpr point box_place{125, 351};

} // namespace

temple::temple(const screen_kit& kit, dragon_state& player, const purse_state& currencies)
    : screen_kit(kit), dragon(player), purse(currencies),
      stones(kit, "dss_pic0", textfo, 300, [this] { return dss_count_text(purse); }),
      sp_tempo_content(stage, form_list_style) {
    sp_tempo.attach(sp_menu_tempo);
    sp_tempo.attach(stones, {650, 32});
    sp_tempo.attach(hint_mc, {20, 252});
    sp_tempo.attach(sp_tempo_detail, list_place + point{form_list_style.width, 0});
    sp_tempo.attach(sp_tempo_content, list_place);
    hint_mc.proclaim(strings.newbie19, remark_frame);
    message_box_tempo_mc.attach(requirement);

    evolution_scene.make<picture>({0, 0}, stage, "black_sp");
    upgrade_mc.position = stage_area.centre();

    sp_menu_tempo.arrow.tapped.add(this, &temple::return_act_tempo);
    sp_tempo_content.chosen.add(this, &temple::choose_tempo);
    ok_mc.tapped.add(this, &temple::ok_ok);
}

void temple::open() {
    stage.attach(sp_tempo);
    // A form chosen on the last visit may still be on show.
    sp_tempo_detail.clear();
    message_box_tempo_mc.detach();
    tempo();
}

void temple::tempo() {
    status.text_forrmat_set();
    // A dragon at the highest kind gets no rows, so no form past the last can be chosen.
    sp_tempo_content.build(max_dragon_kind - dragon.dragon_kind,
                           [this](std::size_t row) { return list_row{.name = strings.form_name(form_in_row(row))}; });
}

void temple::choose_tempo(std::size_t row) {
    tempo_c = form_in_row(row);

    // Comes first because it clears both panels and attaches the box that the lines below fill.
    tell("");
    requirement.make<picture>({90, 42}, stage, "dss_pic0");
    requirement.make<text_field>({135, 43}, stage, textfo, text_frame{.width = 300},
                                 decimal(forms.at(tempo_c).dss) + " DSS or more ");

    const auto& portrait = sp_tempo_detail.make<picture>({0, 0}, stage, "tempo_detail_pic" + decimal(tempo_c));
    sp_tempo_detail.attach(ok_mc, {(portrait.width() - ok_mc.width()) / 2, portrait.height() + 5});
}

void temple::ok_ok() {
    switch (judge_evolution(dragon, purse.dss_num, tempo_c)) {
    case evolution_verdict::granted:
        ok_act();
        break;
    case evolution_verdict::too_few_stones:
        refuse(strings.newbie20);
        break;
    case evolution_verdict::not_the_next_form:
        refuse(strings.newbie21);
        break;
    }
}

void temple::refuse(const std::string& reason) {
    sp_tempo_content.unmark();
    // The portrait and its OK button go too, so the player has to choose a row again.
    tell(reason);
}

/// Takes the place of whichever form was on show.
void temple::tell(const std::string& outcome) {
    sp_tempo_detail.clear();
    requirement.clear();
    message_box_tempo_mc.proclaim(outcome, remark_frame);
    sp_tempo.attach(message_box_tempo_mc, box_place);
}

void temple::return_act_tempo() {
    sp_tempo.detach();
    left.raise();
}

void temple::ok_act() {
    sounds.stop_music();
    sp_tempo.attach(evolution_scene);
    show_form(dragon.dragon_kind);
    // One second with the old form, two with the spinning picture, two with the new form.
    mcTimer10.once(this, &temple::ok_act_2);
}

void temple::ok_act_2() {
    // Between the black cover and the dragon.
    evolution_scene.attach_at_depth(upgrade_mc, 1);
    // Turns a little on every tick of the loop until ok_act_3 removes the listener.
    loop.ticked.add(this, &temple::move_upgrade_mc);
    mcTimer20.once(this, &temple::ok_act_3);
}

void temple::move_upgrade_mc() {
    upgrade_mc.rotation += 10;
}

void temple::ok_act_3() {
    loop.ticked.remove(this, &temple::move_upgrade_mc);
    upgrade_mc.detach();
    // A picture only: dragon_kind itself still holds the old form.
    show_form(dragon.dragon_kind + 1);
    sounds.play_effect(thouder_sound);
    mcTimer20.once(this, &temple::ok_act_4);
}

// The dragon changes only now. The stones are not spent, so a player who quits during the scene has lost nothing.
void temple::ok_act_4() {
    evolution_scene.detach();
    evolve(dragon);
    tell(strings.newbie22);
    sounds.restart_music();
    // Has to follow evolve: the list is built from the new kind, and the status refresh saves the
    // change.
    tempo();
}

void temple::show_form(int dragon_kind) {
    dragon_mc.show("dragon_pic" + decimal(dragon_kind));
    evolution_scene.attach(dragon_mc);
}

} // namespace quillmoor
