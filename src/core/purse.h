// The four currencies.
#pragma once

#include "core/guarded_pair.h"

namespace quillmoor {

struct purse_state {
    /// Action points. An attack that costs more than the maximum leaves them below zero.
    guarded_pair ap_num{-5, -125};
    guarded_pair devilpower_num{20, 0};
    guarded_pair devilcoin_num{250, 50};
    /// Devil soul stones: one for each first capture, counted and never spent.
    guarded_pair dss_num{200, 200};

    bool operator==(const purse_state&) const = default;
};

} // namespace quillmoor
