/*
 * Converts both ways between points in time and the device's local clock through the C library;
 * fractions of a second are dropped on the way.
 */
#include "platform/calendar.h"

#include <ctime>

namespace quillmoor {

using namespace std::chrono;

local_time to_local(date_time time) {
    // Rounding down also puts times before 1970 in the right second.
    const std::time_t since_epoch = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    localtime_r(&since_epoch, &fields);
    return {.date = year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec};
}

date_time from_local(const local_time& local) {
    std::tm fields{};
    fields.tm_year = static_cast<int>(local.date.year()) - 1900;
    fields.tm_mon = static_cast<int>(unsigned{local.date.month()}) - 1;
    fields.tm_mday = static_cast<int>(unsigned{local.date.day()});
    fields.tm_hour = local.hour;
    fields.tm_min = local.minute;
    fields.tm_sec = local.second;
    // Lets `mktime` find out whether summer time applies.
    fields.tm_isdst = -1;
    return date_time{seconds{std::mktime(&fields)}};
}

} // namespace quillmoor
