// What the shop sells, and for how much.
#pragma once

#include "core/inventory.h"
#include "core/purse.h"

#include <array>
#include <string_view>

namespace quillmoor {

struct dp_package {
    /// As the store knows it.
    std::string_view product_id;
    int dp = 0;
};

inline constexpr std::array dp_packages{
    dp_package{.product_id = "product_dp_package1", .dp = 50},
    dp_package{.product_id = "product_dp_package2", .dp = 200},
    dp_package{.product_id = "product_dp_package3", .dp = 1000},
};

struct exchange_offer {
    int dp = 0;
    int dc = 0;
};

inline constexpr std::array exchange_offers{
    exchange_offer{.dp = 1, .dc = 150},
    exchange_offer{.dp = 10, .dc = 1500},
};

/// In DC.
int potion_price(const dragon_item& entry);

/// Each is false, and changes nothing, when the player cannot pay.
bool try_exchange(const exchange_offer& offer, purse_state& purse);
bool try_buy_potion(const dragon_item& entry, guarded_pair& devilcoin_num, inventory& owned);

} // namespace quillmoor
