// The game's real texts and catalogue, and dates, for tests of the rules.
#pragma once

#include "core/catalogue.h"
#include "core/languages.h"
#include "platform/calendar.h"
#include "platform/string_loader.h"

namespace quillmoor {

inline const std::filesystem::path language_folder = QUILLMOOR_SOURCE_DIR "/assets/lang";

inline localised_strings strings_in(std::string_view code) {
    string_loader loader{language_folder, [](const auto& task) { task(); }};
    register_languages(loader);
    loader.load(code, [](bool) {});
    return read_strings(loader);
}

inline const catalogue& english_catalogue() {
    static const catalogue built{strings_in("en")};
    return built;
}

/// A local time in 2026.
inline date_time on(std::chrono::month_day day, int hour, int minute = 0, int second = 0) {
    return from_local({.date = std::chrono::year{2026} / day, .hour = hour, .minute = minute, .second = second});
}

} // namespace quillmoor
