// The seven languages that the game speaks, and which of them a device gets.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace quillmoor {

class string_loader;

struct language {
    std::string_view code;
    /// Within the language folder.
    std::string_view file;
    /// Ends the names of the pictures that carry text, after an underscore.
    std::string_view picture_suffix;

    /// The name of this language's version of such a picture.
    std::string picture(std::string_view base) const { return std::string{base} + '_' + std::string{picture_suffix}; }
};

inline constexpr language english{.code = "en", .file = "en/quillmoor_en.xml", .picture_suffix = "en"};

inline constexpr std::array languages{
    language{.code = "de", .file = "de/quillmoor_de.xml", .picture_suffix = "de"},
    english,
    language{.code = "fr", .file = "fr/quillmoor_fr.xml", .picture_suffix = "fr"},
    language{.code = "ja", .file = "ja/quillmoor_ja.xml", .picture_suffix = "ja"},
    language{.code = "ko", .file = "ko/quillmoor_ko.xml", .picture_suffix = "ko"},
    language{.code = "ru", .file = "ru/quillmoor_ru.xml", .picture_suffix = "ru"},
    language{.code = "zh-TW", .file = "zh-TW/quillmoor_zh-TW.xml", .picture_suffix = "zh_tw"},
};

/// The language whose code is exactly the device's, or else English.
language choose_language(std::string_view device_code);

/// Tells the loader of the seven files, with English as its default.
void register_languages(string_loader& loader);

} // namespace quillmoor
