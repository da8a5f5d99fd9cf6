/*
 * Adds a potion's HP and MP to a dragon, then caps both.
 */
#include "core/potions.h"

#include "core/catalogue.h"

#include <cmath>

namespace quillmoor {

void drink_potion(dragon_state& dragon, const dragon_item& item) {
    const item_data& potion = item_data_of(item.no);
    // With a `potion_up` of 0.5, 25 HP becomes 37.5, rounded up to 38.
    const double strength = 1 + dragon.skills.potion_up;
    dragon.nowhp.gain(std::ceil(potion.hp * strength));
    dragon.nowmp.gain(std::ceil(potion.mp * strength));
    cap_hp_mp(dragon);
}

} // namespace quillmoor
