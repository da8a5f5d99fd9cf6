#include "park/lottery_booth.h"

#include "core/numbers.h"

namespace quillmoor {
namespace {

/// Two rows of three, and the dearest alone in the middle of a third.
constexpr std::array<point, poke_tiers.size()> price_places{
    {{110, 90}, {310, 90}, {510, 90}, {110, 190}, {310, 190}, {510, 190}, {310, 290}}};

} // namespace

lottery_booth::lottery_booth(const screen_kit& kit, purse_state& currencies, const catalogue& known)
    : screen_kit(kit), purse(currencies), lists(known) {
    layer.attach(bar);
    bar.arrow.tapped.add(this, &lottery_booth::return_act_playpark_poke);
    layer.make<picture>({20, 16}, stage, "devilcoin_pic0");
    layer.attach(devilcoin_text, {80, 24});

    for (std::size_t index = 0; index < poke_tiers.size(); ++index) {
        const poke_tier& tier = poke_tiers.at(index);
        const point place = price_places.at(index);
        layer.make<picture>(place, stage, "pokepokecost_" + decimal(tier.price) + "_pic0")
            .tapped.add([this, &tier, place] {
                chosen = &tier;
                layer.attach(pokepokecost_cover_mc, place);
            });
    }
    pokepokecost_cover_mc.touchable = false;
    // Its middle is below the board, so that a double tap does not poke a cell.
    layer.make<picture>({342, 410}, stage, "ok_pic0").tapped.add(this, &lottery_booth::pokepoke_act);

    refusal.make<picture>({24, 24}, stage, "devilcoin_small_pic0");
    refusal.text.set_frame(win_message_text);
    // The field reaches beyond the box, over buttons that still answer.
    refusal.text.touchable = false;
    refusal.text.position = {60, 24};
    refusal.show_continue_mark();
}

void lottery_booth::open() {
    chosen = nullptr;
    pokepokecost_cover_mc.detach();
    devilcoin_text.set_text(count_text(purse.devilcoin_num));
    stage.attach(layer);
}

void lottery_booth::pokepoke_act() {
    if (chosen == nullptr) {
        return;
    }
    if (purse.devilcoin_num.value() < chosen->price) {
        refusal.say(" < " + decimal(chosen->price));
        layer.attach(refusal, {125, 155});
        stage.pressed.once(this, &lottery_booth::poke_cancel);
        return;
    }
    purse.devilcoin_num.pay(chosen->price);
    saves.save_act();
    layer.detach();
    board_bought.raise(roll_board(*chosen, lists, roll));
}

void lottery_booth::poke_cancel() {
    refusal.detach();
    chosen = nullptr;
}

void lottery_booth::return_act_playpark_poke() {
    layer.detach();
    left.raise();
}

} // namespace quillmoor
