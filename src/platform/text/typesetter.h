// Sets a text in its frame: breaks the lines by Unicode's rules, and makes the type a little smaller when a translation
// would otherwise overrun. The result is in stage pixels, and the same at every window size.
#pragma once

#include "platform/geometry.h"
#include "platform/text/font_source.h"

#include <cstdint>
#include <string>
#include <vector>

namespace quillmoor {

/// 0xRRGGBB.
using rgb = std::uint32_t;

struct text_format {
    double size = 30;
    rgb colour = 0xFFFFFF;
    typeface face = typeface::regular;
    /// Only the letters' outline is drawn, in their colour, so that what lies beneath shows through them.
    bool hollow = false;
    double outline_ems = 0.05;

    friend constexpr bool operator==(const text_format&, const text_format&) = default;
};

/// A text starts at the top of its frame, except in the `middle`, which is the centre both ways.
enum class text_align { left, centre, right, middle };

struct text_frame {
    double width = 100;
    double height = 35;
    bool word_wrap = false;
    text_align align = text_align::left;
    /// Moves the type a little, to suit the picture behind it; the frame stays where it is.
    point nudge;

    friend constexpr bool operator==(const text_frame&, const text_frame&) = default;
};

struct text_request {
    std::string text;
    text_format format;
    text_frame frame;

    friend bool operator==(const text_request&, const text_request&) = default;
};

struct placed_glyph {
    char32_t character = 0;
    point pen;
};

struct text_layout {
    std::string text;
    /// With the size at which it was really set.
    text_format format;
    std::vector<placed_glyph> glyphs;
    double width = 0;
    double height = 0;
    int lines = 0;
    /// False when it overruns its frame even at the smallest size, or a character is in no font.
    bool fits = true;
};

class typesetter {
public:
    explicit typesetter(font_source& source) : fonts(source) {}

    text_layout set(const text_request& request);

private:
    font_source& fonts;
};

} // namespace quillmoor
