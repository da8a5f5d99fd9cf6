/*
 * Reports changes of the app's foreground state and reduces locale names to language codes.
 */
#include "platform/device.h"

namespace quillmoor {

void device::set_active(bool now_in_front) {
    // Repeats are dropped, which keeps the two events alternating.
    if (now_in_front != in_front) {
        in_front = now_in_front;
        (in_front ? activated : deactivated).raise();
    }
}

std::string language_code(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language != "zh") {
        return std::string{language};
    }
    const auto names = [&](std::string_view part) { return locale.find(part) != std::string_view::npos; };
    // A named script outranks the region: "zh-Hans-HK" gives "zh-CN".
    const bool traditional = names("Hant") || (!names("Hans") && (names("TW") || names("HK") || names("MO")));
    return traditional ? "zh-TW" : "zh-CN";
}

} // namespace quillmoor
