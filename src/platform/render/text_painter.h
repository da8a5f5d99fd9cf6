// Turns a set text into pixels, with the thin contrasting outline that keeps it readable on any picture.
#pragma once

#include "platform/render/image.h"
#include "platform/text/typesetter.h"

#include <map>
#include <tuple>

namespace quillmoor {

class text_painter {
public:
    explicit text_painter(font_source& source) : fonts(source) {}

    image paint(const text_layout& layout, double scale);

private:
    struct outlined_glyph {
        glyph_image body;
        glyph_image outline;
    };

    const outlined_glyph& glyph(const text_format& format, char32_t character, int pixels_per_em);

    font_source& fonts;
    std::map<std::tuple<typeface, double, char32_t, int>, outlined_glyph> glyphs;
};

} // namespace quillmoor
