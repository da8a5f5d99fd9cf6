#include "battle/chest_scene.h"

#include "core/numbers.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr point box_place{125, 310};
/// The middle of the chest, and then of what was in it.
constexpr point prize_place{400, 160};
constexpr double prize_size = 100;

reward_line line_of(const dragon_skills& card) {
    return {.icon = icon_of(card.sortt), .text = card.namee};
}

reward_line line_of(const dragon_item& stack) {
    return {.icon = icon_of(stack.sortt), .text = stack.namee + "   " + decimal(stack.num.value())};
}

reward_line line_of(devil_coins coins) {
    return {.icon = "devilcoin_small_pic0", .text = " +" + decimal(coins.amount)};
}

reward_line line_of(const dragon_equ& piece) {
    return {.icon = icon_of(piece.sortt), .text = row_of(piece).name};
}

} // namespace

chest_scene::chest_scene(const screen_kit& kit, progress_state& advance, purse_state& currencies, inventory& belongings,
                         const catalogue& lists)
    : screen_kit(kit), progress(advance), purse(currencies), owned(belongings), known(lists) {
    chest_mc.tapped.add(this, &chest_scene::open_chest_02);
}

void chest_scene::open() {
    stage.attach(layer);
    set_backdrop();
    mcTimer20.once(this, &chest_scene::open_chest_00);
}

void chest_scene::open_chest_00() {
    layer.clear();
    layer.make<picture>({0, 0}, stage, "black_sp");
    layer.make<picture>({200, 10}, stage, "devilking_pic0");
    sounds.play_effect(thouder_sound);
    mcTimer05.once(this, &chest_scene::open_act_01);
}

void chest_scene::open_act_01() {
    set_backdrop();
    layer.make<picture>(prize_place, stage, "reward_rays_pic0");
    layer.attach(chest_mc, prize_place - chest_mc.box().centre());
    layer.attach(message_box_win_mc, box_place);
    message_box_win_mc.proclaim(strings.magic_recover);
}

void chest_scene::open_chest_02() {
    chest_mc.detach();
    message_box_win_mc.detach();
    const reward_line line =
        std::visit([](const auto& reward) { return line_of(reward); }, open_chest(progress, purse, owned, known));
    status.text_forrmat_set();

    auto& prize = layer.make<picture>({}, stage, line.icon);
    prize.scale = prize_size / prize.height();
    prize.position = prize_place - prize.box().centre() * prize.scale;
    layer.make<reward_box>(box_place, stage, "message_box_win_pic0", std::vector{line});
    stage.pressed.once(this, &chest_scene::open_chest_03);
}

void chest_scene::open_chest_03() {
    layer.detach();
    finished.raise();
}

void chest_scene::set_backdrop() {
    layer.clear();
    layer.make<picture>({0, 0}, stage, "black_sp");
    layer.make<picture>({0, 0}, stage, "map_small_pic0");
}

} // namespace quillmoor
