/*
 * Matches the device's language code exactly against the known languages, falls back to English,
 * and registers a text file for each language with the loader.
 */
#include "core/languages.h"

#include "platform/string_loader.h"

namespace quillmoor {

language choose_language(std::string_view device_code) {
    for (const language& spoken : languages) {
        if (spoken.code == device_code) {
            return spoken;
        }
    }
    return english;
}

void register_languages(string_loader& loader) {
    loader.set_default_language(english.code);
    for (const language& spoken : languages) {
        loader.add_file(spoken.code, spoken.file);
    }
}

} // namespace quillmoor
