// The game's fonts, read by SDL_ttf. Each is opened when a character first needs it.
#pragma once

#include "platform/text/font_source.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace quillmoor {

class ttf_fonts : public font_source {
public:
    /// The language decides whose form of a Chinese character is preferred.
    ttf_fonts(std::filesystem::path font_folder, std::string_view language);
    ttf_fonts(const ttf_fonts&) = delete;
    ttf_fonts& operator=(const ttf_fonts&) = delete;
    ~ttf_fonts() override;

    std::optional<double> advance(typeface face, char32_t character) override;
    double kerning(typeface face, char32_t left, char32_t right) override;
    glyph_image draw(typeface face, char32_t character, int pixels_per_em) override;

private:
    class font;
    struct known_glyph {
        font* home = nullptr;
        double advance = 0;
    };

    font& open(std::string_view file);
    const known_glyph& look_up(typeface face, char32_t character);

    std::filesystem::path folder;
    std::vector<std::string_view> fallbacks;
    std::map<std::string_view, std::unique_ptr<font>> opened;
    std::map<std::pair<typeface, char32_t>, known_glyph> glyphs;
    std::map<std::tuple<typeface, char32_t, char32_t>, double> pairs;
};

} // namespace quillmoor
