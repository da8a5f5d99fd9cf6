// Drinking a potion, which works the same in the menu and in a battle.
#pragma once

#include "core/dragon.h"
#include "core/records.h"

namespace quillmoor {

/// Potions are the only items that can be used outside a battle.
constexpr bool is_potion(item_kind kind) {
    return kind == item_kind::hp_potion || kind == item_kind::mp_potion || kind == item_kind::hp_mp_potion;
}

/// Restores the item's HP and MP, raised by the potion skills and rounded up, as far as the maxima. An item that is no
/// potion restores nothing. The unit is the caller's to take.
void drink_potion(dragon_state& dragon, const dragon_item& item);

} // namespace quillmoor
