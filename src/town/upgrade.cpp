/*
 * Prices an attempt, rolls for it and applies the result.
 */
#include "town/upgrade.h"

#include <algorithm>

namespace quillmoor {

double weapon_up_cost(const dragon_equ& piece) {
    // Level 3 with 2 stars costs 36.
    return 2.0 * piece.lv * piece.lv * piece.star;
}

int upgrade_chance(const dragon_equ& piece) {
    constexpr int last_safe_lv = 3;
    constexpr int risk_per_lv = 10;
    // 100 up to level 3, then 10 less per level: 80 at level 5.
    return 100 - risk_per_lv * std::max(piece.lv - last_safe_lv, 0);
}

upgrade_result try_upgrade(inventory& owned, std::size_t equ_c, guarded_pair& devilcoin_num, dice& roll) {
    dragon_equ& piece = owned.equ.at(equ_c);
    const double cost = weapon_up_cost(piece);
    if (devilcoin_num.value() < cost) {
        return upgrade_result::too_few_coins;
    }
    devilcoin_num.pay(cost);
    if (roll.percent() > upgrade_chance(piece)) {
        // piece refers into the inventory and must not be used after this.
        owned.destroy_equ(equ_c);
        return upgrade_result::destroyed;
    }
    ++piece.lv;
    for (equ_attribute& each : piece.attributes) {
        each.att_num += piece.lv_up_num;
    }
    return upgrade_result::raised;
}

} // namespace quillmoor
