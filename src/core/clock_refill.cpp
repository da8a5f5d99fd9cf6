#include "core/clock_refill.h"

#include <cmath>

namespace quillmoor {
namespace {

constexpr double daily_dp = 5;
constexpr double ticks_to_fill = 60;
/// A payment further ahead than this was made by a clock that was simply wrong. Waiting for that day to come round
/// again would cost the player every day's DP until then.
constexpr std::chrono::days longest_wait{60};

void refill_ap(purse_state& purse, const dragon_state& dragon, double ticks) {
    const guarded_pair most = maxap_num(dragon);
    purse.ap_num.gain(ticks * std::floor(most.value() / ticks_to_fill));
    if (purse.ap_num.value() >= most.value()) {
        purse.ap_num = {.a = most.a - 1000, .b = most.b - 1000};
    }
}

} // namespace

void settle_launch(purse_state& purse, clock_state& clock, const dragon_state& dragon) {
    const auto ticks = (clock.mydate - clock.old_mydate) / clock_tick;
    if (ticks > 0) {
        refill_ap(purse, dragon, static_cast<double>(ticks));
    }
    dp_add_fun(purse, clock, clock.mydate);
}

void ap_add_fun(purse_state& purse, const dragon_state& dragon) {
    refill_ap(purse, dragon, 1);
}

bool dp_add_fun(purse_state& purse, clock_state& clock, date_time now) {
    if (clock.dp_paid - now > longest_wait) {
        clock.dp_paid = now;
    }
    if (to_local(now).date <= to_local(clock.dp_paid).date) {
        return false;
    }
    purse.devilpower_num.gain(daily_dp);
    clock.dp_paid = now;
    return true;
}

} // namespace quillmoor
