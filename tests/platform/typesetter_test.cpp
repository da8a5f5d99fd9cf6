/*
 * Checks how text is broken into lines, shrunk and placed in a frame. Three tests use a font whose
 * characters are all one em wide, so at size 10 every glyph takes 10 and positions can be worked
 * out by hand; the last uses real fonts.
 */
#include "support/bare_stage.h"

#include <gmock/gmock.h>

#include <map>

namespace quillmoor {
namespace {

/// Every character is one em wide.
struct square_font : font_source {
    std::optional<double> advance(typeface /*face*/, char32_t /*character*/) override { return 1; }
    double kerning(typeface /*face*/, char32_t /*left*/, char32_t /*right*/) override { return 0; }
    glyph_image draw(typeface /*face*/, char32_t /*character*/, int /*pixels_per_em*/) override { return {}; }
};

text_layout set_square(const std::string& text, const text_frame& frame) {
    square_font font;
    return typesetter{font}.set({text, {.size = 10}, frame});
}

TEST(typesetter, breaks_lines_where_each_language_allows) {
    struct example {
        std::string text;
        std::vector<std::u32string> lines;
    };
    // A line holds 50 / 10 = 5 characters. In 魔王の竜と。百 the sixth may not start a line, so the fifth
    // goes down with it; ダメージ moves whole rather than leave ジ alone.
    const std::vector<example> examples{
        {"ab cd efg", {U"ab cd", U"efg"}},
        {"a\nb", {U"a", U"b"}},
        {"魔王の竜と百の", {U"魔王の竜と", U"百の"}},
        {"魔王の竜と。百", {U"魔王の竜", U"と。百"}},
        {"竜といっしょ", {U"竜といっ", U"しょ"}},
        {"竜のダメージ", {U"竜の", U"ダメージ"}},
        {"마왕의 영혼석을", {U"마왕의", U"영혼석을"}},
    };
    for (const example& each : examples) {
        // The map sorts lines from top to bottom and depends on all glyphs of a line having
        // exactly the same y.
        std::map<double, std::u32string> by_baseline;
        for (const placed_glyph& glyph :
             set_square(each.text, {.width = 50, .height = 100, .word_wrap = true}).glyphs) {
            by_baseline[glyph.pen.y] += glyph.character;
        }
        std::vector<std::u32string> lines;
        lines.reserve(by_baseline.size());
        for (const auto& [baseline, line] : by_baseline) {
            lines.push_back(line);
        }
        EXPECT_EQ(lines, each.lines) << each.text;
    }
}

TEST(typesetter, shrinks_a_text_a_little_before_it_gives_up) {
    const text_frame frame{.width = 80, .height = 10, .align = text_align::right};
    EXPECT_EQ(set_square("12345", frame).glyphs.front().pen.x, 30);

    // Ten characters need 100 at size 10 and just fit in 80 at size 8. Twelve would need a size
    // below 6.7, and by then the typesetter has given up.
    const text_layout tight = set_square("1234567890", frame);
    EXPECT_TRUE(tight.fits);
    EXPECT_EQ(tight.format.size, 8);
    EXPECT_FALSE(set_square("123456789012", frame).fits);
    EXPECT_FALSE(set_square("1\n2", frame).fits);
}

TEST(typesetter, a_text_in_the_middle_stays_there_as_it_gains_lines) {
    const text_frame frame{.width = 50, .height = 100, .word_wrap = true, .align = text_align::middle};
    const point alone = set_square("a", frame).glyphs.front().pen;
    const text_layout three = set_square("a\nb\nc", frame);
    EXPECT_EQ(alone.x, 20);
    EXPECT_NEAR(alone.y, 53, 2);
    // Glyph 1 is b, since a line break makes no glyph.
    EXPECT_NEAR(three.glyphs.at(1).pen.y, alone.y, 1e-9);
}

TEST(typesetter, borrows_characters_from_other_fonts_and_owns_up_when_none_has_one) {
    bare_stage bare;
    const auto fits = [&](const std::string& text) { return bare.type.set({text, {}, {.width = 500}}).fits; };
    EXPECT_TRUE(fits("3★ × Дракон ドラゴン 드래곤"));
    EXPECT_FALSE(fits("ᚠ"));
}

} // namespace
} // namespace quillmoor
