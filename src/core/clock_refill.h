// What the passing of time pays: AP every five minutes, and 5 DP once on each calendar day.
#pragma once

#include "core/dragon.h"
#include "core/purse.h"
#include "platform/calendar.h"

#include <chrono>

namespace quillmoor {

inline constexpr std::chrono::minutes clock_tick{5};

struct clock_state {
    /// When this launch began.
    date_time mydate;
    /// When the launch that wrote the save began.
    date_time old_mydate;
    /// A moment of the latest day that has had its DP.
    date_time dp_paid;

    bool operator==(const clock_state&) const = default;
};

/// Pays the AP due since the previous launch began, and the day's DP. Runs once, as the main scene opens.
void settle_launch(purse_state& purse, clock_state& clock, const dragon_state& dragon);

/// One clock tick's AP: a sixtieth of the maximum, rounded down.
void ap_add_fun(purse_state& purse, const dragon_state& dragon);
/// Pays the day's DP if `now` falls on a day that has not had it, and says whether it did.
bool dp_add_fun(purse_state& purse, clock_state& clock, date_time now);

} // namespace quillmoor
