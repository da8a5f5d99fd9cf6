/*
 * Carries a won battle from its rewards to the map. The rewards are paid first and described as
 * lines, then the result is laid over the battle until a tap removes it, and only then do the flag
 * and the milestones follow. The milestones read the progress and purse that the rewards have
 * changed, so paying must stay ahead of them.
 */
#include "battle/victory.h"

#include "battle/rewards.h"
#include "core/numbers.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

std::vector<reward_line> lines_of(const spoils& taken, const localised_strings& strings) {
    std::vector<reward_line> lines;
    if (const auto& piece = taken.piece) {
        lines.push_back(
            {.icon = icon_of(piece->sortt), .text = gain_text(*piece, strings), .format = star_format(piece->star)});
    }
    if (const auto& item = taken.item) {
        // The item holds the count of the whole stack it joined, so the single unit gained is
        // written out here.
        lines.push_back({.icon = icon_of(item->sortt), .text = item->namee + " +1"});
    }
    if (const auto& card = taken.card) {
        lines.push_back({.icon = icon_of(card->sortt), .text = card->namee + " +1", .radiant = true});
    }
    return lines;
}

reward_line line_of(const experience& gained, const enemy_state& enemy, const localised_strings& strings) {
    std::string text = "EXP + " + decimal(gained.gaexp_temp);
    if (gained.lv_up_num) {
        text += " ! LV UP ! " + strings.newbie30 + "+ " + decimal(*gained.lv_up_num) + " !";
    }
    // A level gained or a circle monster's EXP gets the yellow text and the rays.
    const bool rare = gained.lv_up_num || enemy.careerpic == circle_monster_pic;
    return {.icon = "exp_pic0", .text = text, .format = rare ? textfo_ye : textfo, .radiant = rare};
}

} // namespace

victory::victory(const screen_kit& kit, dragon_state& player, purse_state& currencies, inventory& belongings,
                 capture_states& captures, const catalogue& lists, world_screen& map, milestone_scenes& scenes)
    : screen_kit(kit), dragon(player), purse(currencies), owned(belongings), gastat(captures), known(lists), world(map),
      milestones(scenes) {}

void victory::battle_win(container& battle_layer, const enemy_state& enemy) {
    // Kept for `remove_winmc`, which runs at a later tap and needs the point and the level.
    beaten = enemy;
    std::vector<reward_line> lines = lines_of(take_spoils(enemy, dragon.skills.lucky, owned, known, roll), strings);
    // Only a first capture gets a line, because only that pays a stone.
    if (capture_point(enemy, gastat, purse)) {
        lines.push_back({.icon = "dss_pic0", .text = "DSS + 1", .format = textfo_ye, .radiant = true});
    }
    lines.push_back(line_of(gain_experience(enemy, dragon), enemy, strings));
    // Follows the EXP, since a level gained raises the base stats.
    status.hp_adj();
    status.mp_adj();

    battle_layer.attach(result);
    show_result(lines);
    stage.tapped.once(this, &victory::remove_winmc);
}

void victory::show_result(const std::vector<reward_line>& lines) {
    // Counts the stone this win may just have paid, so the hint can appear with the very win that
    // reaches the first evolved form's price. It is shown only while the dragon has its starting
    // form.
    const bool may_evolve = dragon.dragon_kind == 0 && purse.dss_num.value() >= forms[1].dss;

    result.make<picture>({0, 0}, stage, "outcome_shade_pic0");
    auto& win_mc = result.make<picture>({150, 98}, stage, "winpic");
    // The box sits 18 lower to make room for the hint.
    result.make<reward_box>({125, may_evolve ? 266.0 : 248.0}, stage, lines);
    if (may_evolve) {
        // The hint takes the word's place, and the word moves up between the two sides' bars.
        result.make<picture>({125, 144}, stage, lang.picture("tempo_hint"));
        win_mc.scale = 0.6;
        win_mc.position = {250, 58};
    }
}

void victory::remove_winmc() {
    // The container is used again for the next win, so the old pictures must go.
    result.clear();
    result.detach();
    closed.raise();
    world.raise_flag(beaten.battle_city_num);
    // Comes last, so that a scene opens only once the result is gone and the flag has been raised.
    milestones.play_those_due(beaten.lv);
}

} // namespace quillmoor
