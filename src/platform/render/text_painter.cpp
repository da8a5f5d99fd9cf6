/*
 * Paints a set text into an image just large enough for it. Each glyph is kept in two shapes, the
 * body from the font source and a widened copy that serves as its outline. `paint` first looks up
 * all shapes and joins their boxes, because the image's size must be known before anything is
 * stamped on it.
 */
#include "platform/render/text_painter.h"

#include "platform/render/blit.h"

#include <algorithm>
#include <cmath>

namespace quillmoor {

namespace {

constexpr std::size_t most_glyphs_kept = 600;

// Pure red has a brightness of 76.5 and gets the light outline; pure green has about 150 and gets
// the dark one.
pixel outline_colour(rgb text) {
    // By brightness as the eye has it: pure red and blue count as dark, and would be lost in a dark outline.
    const double brightness = 0.3 * (text >> 16U) + 0.59 * (text >> 8U & 0xFFU) + 0.11 * (text & 0xFFU);
    return brightness < 100 ? 0xFFFFF8E8 : 0xFF0D0A1A;
}

/// The glyph stamped at every place within `radius` of its own.
glyph_image widened(const glyph_image& body, double radius) {
    const auto margin = static_cast<int>(std::ceil(radius));
    glyph_image wide{body.left - margin, body.top - margin, body.width + 2 * margin, body.height + 2 * margin, {}};
    wide.coverage.resize(static_cast<std::size_t>(wide.width) * wide.height);
    for (int dy = -margin; dy <= margin; ++dy) {
        for (int dx = -margin; dx <= margin; ++dx) {
            // The weight falls from full to nothing over one pixel beyond the radius, which gives
            // a smooth edge. At a radius of 1.5, a shift of 1 weighs 256, a shift of 2 weighs 128,
            // and one of 2 both ways weighs 0.
            const auto weight = static_cast<unsigned>(256 * std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0));
            for (int y = 0; y < body.height && weight > 0; ++y) {
                for (int x = 0; x < body.width; ++x) {
                    std::uint8_t& covered = wide.coverage[(y + dy + margin) * wide.width + x + dx + margin];
                    // The strongest stamp wins; adding them up would overflow the byte where they
                    // overlap.
                    covered = std::max<std::uint8_t>(covered, body.coverage[y * body.width + x] * weight >> 8U);
                }
            }
        }
    }
    return wide;
}

rect box_of(const glyph_image& glyph, point pen) {
    return {pen.x + glyph.left, pen.y + glyph.top, static_cast<double>(glyph.width), static_cast<double>(glyph.height)};
}

void stamp(image& target, const glyph_image& glyph, point pen, pixel colour) {
    // Pen and offset are whole numbers, so the casts below lose nothing. No clipping is done: the
    // glyph must lie within the image, which `paint` ensures by joining the boxes of all outlines,
    // each of which encloses its body.
    const point corner = box_of(glyph, pen).corner() - target.offset;
    for (int y = 0; y < glyph.height; ++y) {
        pixel* run = target.row(static_cast<int>(corner.y) + y) + static_cast<int>(corner.x);
        for (int x = 0; x < glyph.width; ++x) {
            if (const unsigned coverage = glyph.coverage[y * glyph.width + x]; coverage > 0) {
                run[x] = blended(colour, coverage, run[x]);
            }
        }
    }
}

/// What is left of the outline when the body is cut out of it.
glyph_image hollowed(glyph_image outline, const glyph_image& body) {
    // `widened` adds the same margin on all four sides, so the one measured at the left serves for
    // rows too.
    const int margin = body.left - outline.left;
    for (int y = 0; y < body.height; ++y) {
        for (int x = 0; x < body.width; ++x) {
            std::uint8_t& covered = outline.coverage[(y + margin) * outline.width + x + margin];
            // An edge covered 255 by the outline and 100 by the body keeps 155. The minimum stops
            // the byte from wrapping below zero.
            covered -= std::min(covered, body.coverage[y * body.width + x]);
        }
    }
    return outline;
}

} // namespace

image text_painter::paint(const text_layout& layout, double scale) {
    // Must come before the first lookup, since `stamps` points into this map. Adding glyphs to a
    // map does not move those already there.
    if (glyphs.size() > most_glyphs_kept) {
        glyphs.clear();
    }
    const int pixels_per_em = std::max(1, static_cast<int>(std::lround(layout.format.size * scale)));
    std::vector<std::pair<const outlined_glyph*, point>> stamps;
    // Starting from one pixel gives even a text without glyphs an image of some size.
    rect all{0, 0, 1, 1};
    for (const placed_glyph& placed : layout.glyphs) {
        const outlined_glyph& shape = glyph(layout.format, placed.character, pixels_per_em);
        // On whole pixels, one drawing of a glyph serves wherever it appears.
        const point pen{std::round(placed.pen.x * scale), std::round(placed.pen.y * scale)};
        stamps.emplace_back(&shape, pen);
        all = all.joined(box_of(shape.outline, pen));
    }

    image painted(static_cast<int>(all.width), static_cast<int>(all.height));
    painted.offset = all.corner();
    if (layout.format.hollow) {
        for (const auto& [shape, pen] : stamps) {
            stamp(painted, hollowed(shape->outline, shape->body), pen, solid_black | layout.format.colour);
        }
        return painted;
    }
    // All outlines go down before any body, or the outline of one letter would cover part of its
    // neighbour.
    for (const auto& [shape, pen] : stamps) {
        stamp(painted, shape->outline, pen, outline_colour(layout.format.colour));
    }
    for (const auto& [shape, pen] : stamps) {
        stamp(painted, shape->body, pen, solid_black | layout.format.colour);
    }
    return painted;
}

const text_painter::outlined_glyph& text_painter::glyph(const text_format& format, char32_t character,
                                                        int pixels_per_em) {
    // The outline's width is part of the key, since the same letter at the same size may be wanted
    // with another outline.
    const auto [entry, is_new] = glyphs.try_emplace({format.face, format.outline_ems, character, pixels_per_em});
    if (is_new) {
        entry->second.body = fonts.draw(format.face, character, pixels_per_em);
        entry->second.outline = widened(entry->second.body, format.outline_ems * pixels_per_em);
    }
    return entry->second;
}

} // namespace quillmoor
