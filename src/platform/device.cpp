#include "platform/device.h"

namespace quillmoor {

void device::set_active(bool now_in_front) {
    if (now_in_front != in_front) {
        in_front = now_in_front;
        (in_front ? activated : deactivated).raise();
    }
}

std::string language_code(std::string_view language, std::string_view country) {
    if (language != "zh") {
        return std::string{language};
    }
    const bool traditional = country == "TW" || country == "HK" || country == "MO" || country.starts_with("Hant");
    return traditional ? "zh-TW" : "zh-CN";
}

} // namespace quillmoor
