/*
 * Prices potions and makes the shop's two kinds of trade, testing the balance before anything is
 * paid or gained.
 */
#include "town/wares.h"

namespace quillmoor {

int potion_price(const dragon_item& entry) {
    // Grows with the square of the level: 2 at level 1, 50 at level 5.
    return 2 * entry.lv * entry.lv;
}

bool try_exchange(const exchange_offer& offer, purse_state& purse) {
    if (purse.devilpower_num.value() < offer.dp) {
        return false;
    }
    purse.devilpower_num.pay(offer.dp);
    purse.devilcoin_num.gain(offer.dc);
    return true;
}

bool try_buy_potion(const dragon_item& entry, guarded_pair& devilcoin_num, inventory& owned) {
    if (devilcoin_num.value() < potion_price(entry)) {
        return false;
    }
    devilcoin_num.pay(potion_price(entry));
    owned.gain_item(entry);
    return true;
}

} // namespace quillmoor
