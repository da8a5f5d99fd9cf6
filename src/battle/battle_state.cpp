/*
 * Sets up what each side brings into a battle and applies the items used in it. Potions act on the
 * dragon itself, while cures, boosts and guards change only the battle state and vanish with it.
 */
#include "battle/battle_state.h"

#include "core/catalogue.h"
#include "core/potions.h"

#include <optional>

namespace quillmoor {
namespace {

// The skills give chances to inflict, not to resist; burn alone starts with a resistance.
ailment_rates dragon_rates(const skill_effects& skills) {
    constexpr int org_burn_def_rate = 30;
    return {.poison = {.atk_rate = skills.poison_atk_rate},
            .burn = {.atk_rate = skills.burn_atk_rate, .def_rate = org_burn_def_rate}};
}

// Bleeding has no item that cures it, so it has to wear off.
std::optional<ailment> cured_by(item_kind kind) {
    switch (kind) {
    case item_kind::poison_cure:
        return ailment::poison;
    case item_kind::burn_cure:
        return ailment::burn;
    case item_kind::icy_cure:
        return ailment::icy;
    default:
        return std::nullopt;
    }
}

} // namespace

battle_state::battle_state(const enemy_state& met, const skill_effects& skills)
    : foe(met), dragon_ailments(dragon_rates(skills), ailments::poisoning::lasts),
      enemy_ailments(met.rates, ailments::poisoning::wears_off) {}

void item_effect(const dragon_item& item, dragon_state& dragon, battle_state& battle) {
    const item_data& data = item_data_of(item.no);
    if (is_potion(data.sortt)) {
        drink_potion(dragon, item);
        return;
    }

    const std::optional<ailment> cured = cured_by(data.sortt);
    if (cured) {
        battle.dragon_ailments.cure(*cured);
    }
    // The weakest cures bring no resistance: they take away the icon of an earlier one, but not its protection.
    if (data.amount == 0) {
        battle.buffs.erase(data.sortt);
        return;
    }
    battle.buffs[data.sortt] = data.amount;
    if (cured) {
        // Built on the starting rates, not the current ones, so cures do not add up: a burn cure
        // of 20 gives 30 + 20 = 50, and a later one of 10 gives 40.
        ailment_rates base = dragon_rates(dragon.skills);
        rate_of(battle.dragon_ailments.rates, *cured).def_rate = rate_of(base, *cured).def_rate + data.amount;
    }
}

} // namespace quillmoor
