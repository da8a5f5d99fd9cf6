// Reading the small languages inside SVG attributes: lists, numbers, styles, references. The views that come back point
// into the text or the document they were read from.
#pragma once

#include <pugixml.hpp>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillmoor::bake {

struct lettering_language {
    std::string_view code;
    /// What stands for LANG in a picture's name.
    std::string_view suffix;
};

inline constexpr std::array lettering_languages{
    lettering_language{.code = "de", .suffix = "de"},       lettering_language{.code = "en", .suffix = "en"},
    lettering_language{.code = "fr", .suffix = "fr"},       lettering_language{.code = "ja", .suffix = "ja"},
    lettering_language{.code = "ko", .suffix = "ko"},       lettering_language{.code = "ru", .suffix = "ru"},
    lettering_language{.code = "zh-TW", .suffix = "zh_tw"},
};

inline constexpr std::string_view separators = " ,\t\r\n";

/// The pieces between any of the characters `at`, trimmed, without the empty ones.
std::vector<std::string_view> split(std::string_view text, std::string_view at);

/// Throws unless the whole word is a finite number.
double number(std::string_view word);

/// The names and values of an element's attributes and of the declarations in its `style`.
std::vector<std::pair<std::string_view, std::string_view>> properties_of(pugi::xml_node element);

/// The ids that the element itself points at, by `href` or `url()`.
std::vector<std::string_view> references_of(pugi::xml_node element);

std::string first_family(std::string_view font_family);

bool are_known_languages(std::string_view list);
bool appears_in(pugi::xml_node element, std::string_view language);

} // namespace quillmoor::bake
