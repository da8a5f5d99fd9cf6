// What the typesetter and the renderer need of the fonts, one character at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace quillmoor {

enum class typeface { regular, bold, numerals };

/// How much of each pixel a character covers. `left` and `top` count from the pen's place on the baseline.
struct glyph_image {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// A character that the typeface lacks is taken from whichever font has it. Lengths are in ems.
class font_source {
public:
    virtual ~font_source() = default;

    /// Nothing if no font has the character.
    virtual std::optional<double> advance(typeface face, char32_t character) = 0;
    virtual double kerning(typeface face, char32_t left, char32_t right) = 0;
    virtual glyph_image draw(typeface face, char32_t character, int pixels_per_em) = 0;
};

} // namespace quillmoor
