/*
 * Picks apart attribute values and style text without copying them, for the most part. `split` and
 * `trim` do the groundwork: lists, declarations and language codes go through `split`, while
 * `url()` targets and font families are trimmed of quotes as well. Only `number` rejects what it
 * cannot read.
 */
#include "bake/pictures/markup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

std::string_view trim(std::string_view text, std::string_view padding = " \t\r\n") {
    // Text that is all padding is removed whole, since "not found" is the largest number; in the
    // next line it wraps to 0 and leaves an empty view.
    text.remove_prefix(std::min(text.size(), text.find_first_not_of(padding)));
    return text.substr(0, text.find_last_not_of(padding) + 1);
}

std::string_view without_hash(std::string_view link) {
    return link.substr(link.starts_with('#') ? 1 : 0);
}

void add_urls(std::string_view text, std::vector<std::string_view>& ids) {
    constexpr std::string_view opening = "url(";
    for (auto start = text.find(opening); start != std::string_view::npos; start = text.find(opening)) {
        text.remove_prefix(start + opening.size());
        // `url('#glow')` gives `glow`. Without a closing bracket the rest of the text is taken.
        ids.push_back(without_hash(trim(text.substr(0, text.find(')')), " '\"")));
    }
}

} // namespace

std::vector<std::string_view> split(std::string_view text, std::string_view at) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(at), text.size());
        if (const auto piece = trim(text.substr(0, end)); !piece.empty()) {
            pieces.push_back(piece);
        }
        // Skips the separator too, but not past the end when there was none.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

double number(std::string_view word) {
    double value = 0;
    const char* last = word.data() + word.size();
    // `from_chars` takes no leading plus, so it is skipped here.
    const auto [end, error] = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), last, value);
    // `12px` fails because the end is not reached, an empty word because there are no digits, and
    // `inf` because it parses but is not finite.
    if (error != std::errc{} || end != last || !std::isfinite(value)) {
        throw std::runtime_error('"' + std::string(word) + "\" is not a number");
    }
    return value;
}

std::vector<std::pair<std::string_view, std::string_view>> properties_of(pugi::xml_node element) {
    std::vector<std::pair<std::string_view, std::string_view>> properties;
    for (const auto attribute : element.attributes()) {
        properties.emplace_back(attribute.name(), attribute.value());
    }
    for (const auto declaration : split(element.attribute("style").value(), ";")) {
        // A declaration with an empty value, or with a second colon, does not come to two parts
        // and is left out.
        if (const auto parts = split(declaration, ":"); parts.size() == 2) {
            properties.emplace_back(parts[0], parts[1]);
        }
    }
    return properties;
}

std::vector<std::string_view> references_of(pugi::xml_node element) {
    std::vector<std::string_view> ids;
    for (const auto attribute : element.attributes()) {
        if (const std::string_view name = attribute.name(); name == "href" || name == "xlink:href") {
            // A link without a hash is kept as it stands, so the list may hold more than ids of
            // this document.
            ids.push_back(without_hash(attribute.value()));
        } else {
            add_urls(attribute.value(), ids);
        }
    }
    // A style sheet refers to other elements in its text rather than in its attributes.
    if (std::string_view(element.name()) == "style") {
        add_urls(element.text().get(), ids);
    }
    return ids;
}

std::string first_family(std::string_view font_family) {
    // `'Old Face', serif` gives `Old Face`.
    return std::string(trim(font_family.substr(0, font_family.find(',')), " '\""));
}

bool are_known_languages(std::string_view list) {
    // An empty list passes.
    return std::ranges::all_of(split(list, separators), [](std::string_view code) {
        return std::ranges::count(lettering_languages, code, &lettering_language::code) > 0;
    });
}

bool appears_in(pugi::xml_node element, std::string_view language) {
    const auto only = split(element.attribute("systemLanguage").value(), separators);
    // An element without the attribute appears in every language. Codes must match exactly: `zh`
    // does not stand for `zh-TW`.
    return only.empty() || std::ranges::count(only, language) > 0;
}

} // namespace quillmoor::bake
