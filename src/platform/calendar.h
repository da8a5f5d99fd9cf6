// Points in time, and what the device's calendar and clock face show at them.
#pragma once

#include <chrono>

namespace quillmoor {

using date_time = std::chrono::sys_time<std::chrono::milliseconds>;

struct local_time {
    std::chrono::year_month_day date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

local_time to_local(date_time time);
date_time from_local(const local_time& local);

} // namespace quillmoor
