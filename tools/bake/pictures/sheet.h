// An SVG sheet together with the files it includes, checked for the mistakes that librsvg would pass over in silence.
#pragma once

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quillmoor::bake {

class sheet {
public:
    explicit sheet(const std::filesystem::path& file);

    std::vector<pugi::xml_node> pictures() const;

    /// An `<svg>` element that draws some children of a picture in one language, in the picture's coordinates. It holds
    /// only what they refer to, so it stays the same when the rest of the sheet changes.
    std::string extract(pugi::xml_node picture, const std::vector<pugi::xml_node>& children,
                        std::string_view language) const;

private:
    struct reference {
        std::string_view id;
        const std::filesystem::path* file;
    };

    void take_in(pugi::xml_node element, const std::filesystem::path& file, std::vector<reference>& references);

    /// The sheet itself comes first in both.
    std::vector<std::filesystem::path> files;
    std::vector<pugi::xml_document> documents;
    std::unordered_map<std::string_view, pugi::xml_node> by_id;
    std::vector<pugi::xml_node> styles;
    std::set<std::string_view> fonts_found;
};

} // namespace quillmoor::bake
