/*
 * Plays the opening of a chest and shows what was in it. Two timed pictures lead to the chest, a
 * tap on it draws the prize, and a press then closes the scene and raises the finished event. Each
 * step clears the one layer and builds its own picture there.
 */
#include "battle/chest_scene.h"

#include "core/numbers.h"
#include "ui/boxes.h"
#include "ui/record_views.h"

namespace quillmoor {
namespace {

constexpr point chest_centre{400, 160};
/// The square at the top left of the box that the prize's icon fills.
constexpr rect prize_area{20, 20, 88, 88};

// One overload for each kind of prize brings them all to an icon and a line of text, so the
// display need not know the kinds.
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
    layer.make<picture>(chest_centre, stage, "reward_rays_pic0");
    // The chest's own centre is subtracted so that it sits in the middle of the rays.
    layer.attach(chest_mc, chest_centre - chest_mc.box().centre());
    layer.make<message_box>({125, 310}, stage, "message_box_win_pic0").proclaim(strings.magic_recover);
}

void chest_scene::open_chest_02() {
    const chest_reward reward = open_chest(progress, purse, owned, known);
    // The status is refreshed after the chest has been opened, so that it can take in the prize.
    status.text_forrmat_set();
    // The overload is picked by the type of the prize held; a new type without its own line_of
    // would not compile.
    show_prize(std::visit([](const auto& prize) { return line_of(prize); }, reward));
    stage.pressed.once(this, &chest_scene::open_chest_03);
}

void chest_scene::show_prize(const reward_line& line) {
    // This also takes the chest off the layer, so it cannot be tapped a second time for another
    // prize.
    set_backdrop();
    layer.make<picture>(stage_area.centre(), stage, "reward_rays_pic0").scale = 2;
    auto& box = layer.make<message_box>({125, 165}, stage, "message_box_win_pic0");
    box.make<picture>(prize_area.centre(), stage, "reward_rays_pic0").scale = 0.32;
    auto& win_message_pic = box.make<picture>({prize_area.x, prize_area.y}, stage, line.icon);
    // Fitted by height, with the width in proportion: an icon 176 high is scaled by 88 / 176 =
    // 0.5.
    win_message_pic.scale = prize_area.height / win_message_pic.height();

    const double text_x = prize_area.right() + 24;
    // The text starts at 108 + 24 = 132, so a box 550 wide leaves 550 - 132 - 20 = 398 for it. The
    // width is set before the words, since it decides how they wrap.
    box.text.set_frame({.width = box.width() - text_x - 20});
    box.say(line.text);
    // The height is known only once the words are in. Text 40 high is placed at 64 - 20 = 44,
    // level with the middle of the icon.
    box.text.position = {text_x, prize_area.centre().y - box.text.text_height() / 2};
    box.show_continue_mark();
}

void chest_scene::open_chest_03() {
    // The layer keeps its contents here; the next opening clears them.
    layer.detach();
    finished.raise();
}

void chest_scene::set_backdrop() {
    layer.clear();
    layer.make<picture>({0, 0}, stage, "black_sp");
    layer.make<picture>({0, 0}, stage, "map_small_pic0");
}

} // namespace quillmoor
