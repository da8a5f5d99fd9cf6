/*
 * Turns a string into placed glyphs: decodes it, measures it as one long line in ems, then breaks
 * that line and places the pieces in the frame. Because the measurements do not depend on the
 * size, trying a smaller one only means breaking the lines again, without asking the fonts. The
 * first size that fits is kept, or the smallest if none does.
 */
#include "platform/text/typesetter.h"

#include <linebreak.h>

#include <array>
#include <string_view>

namespace quillmoor {
namespace {

// In ems.
constexpr double first_baseline = 0.84;
constexpr double line_pitch = 1.12;
constexpr double half_cap_height = 0.36;

// The full size must stay first and the rest must fall, since the first fit ends the search.
constexpr std::array shrink_steps{1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7};

struct measured_character {
    char32_t code = 0;
    /// From the start of the text, as if it were one line, in ems.
    double start = 0;
    double end = 0;
    bool may_break_after = false;
};
using measured_text = std::vector<measured_character>;

/// Characters first..last - 1, without the blanks at its end.
struct line {
    std::size_t first = 0;
    std::size_t last = 0;
    double width = 0;
};

std::vector<utf32_t> decode(const std::string& text) {
    std::vector<utf32_t> codes;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The lead byte tells how many bytes follow. For "é", C3 A9, `more` is 1, the lead keeps
        // 0xC3 & 0x1F = 3, and 3 << 6 | 0x29 gives 0xE9.
        int more = static_cast<int>(lead >= 0xC0) + static_cast<int>(lead >= 0xE0) + static_cast<int>(lead >= 0xF0);
        utf32_t code = more == 0 ? lead : lead & (0x3FU >> more);
        // A text that ends in the middle of a character yields the bits read so far.
        for (; more > 0 && at < text.size(); --more) {
            code = code << 6U | (static_cast<unsigned char>(text[at++]) & 0x3FU);
        }
        codes.push_back(code);
    }
    return codes;
}

bool is_hangul(char32_t code) {
    return code >= 0xAC00 && code <= 0xD7A3;
}

// The middle dot lies between the two ranges and is left out, so this test refuses no break beside
// it.
bool is_katakana(char32_t code) {
    return (code >= U'ァ' && code <= U'ヺ') || code == U'ー';
}

// Unicode's default rules allow some breaks that Japanese and Korean readers take for mistakes.
bool reads_badly(char32_t before, char32_t after) {
    // Refuses a break before a small kana or a long mark, within a run of katakana, and beside a
    // Hangul syllable unless a space comes before the break, which keeps Korean words whole.
    constexpr std::u32string_view small_kana = U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー";
    return small_kana.find(after) != std::u32string_view::npos || (is_katakana(before) && is_katakana(after)) ||
           (before != ' ' && (is_hangul(before) || is_hangul(after)));
}

std::vector<line> break_lines(const measured_text& text, double room, bool word_wrap) {
    const auto line_of = [&](std::size_t first, std::size_t last) {
        // Blanks at the end add no width, so a space that hangs over the edge does not force a
        // break.
        while (last > first && (text[last - 1].code == ' ' || text[last - 1].code == '\n')) {
            --last;
        }
        return line{first, last, last > first ? text[last - 1].end - text[first].start : 0};
    };
    std::vector<line> lines;
    std::size_t first = 0;
    std::size_t last_break = 0;
    for (std::size_t end = 1; end <= text.size(); ++end) {
        // With one em a character and room for 5, "aaa bbb" overruns at `end` 6; the line is cut
        // at `last_break` 4, and the next starts there. A word wider than the room offers no break
        // after `first`, so it stays whole and overruns.
        if (word_wrap && last_break > first && line_of(first, end).width > room) {
            lines.push_back(line_of(first, last_break));
            first = last_break;
        }
        // A newline at the very end closes the last line without adding an empty one.
        if (text[end - 1].code == '\n' || end == text.size()) {
            lines.push_back(line_of(first, end));
            first = end;
        } else if (text[end - 1].may_break_after) {
            last_break = end;
        }
    }
    return lines;
}

double indent(const text_frame& frame, double line_width) {
    if (frame.align == text_align::left) {
        return 0;
    }
    // A line wider than the frame gets a negative indent, so a centred one overruns equally on
    // both sides.
    return (frame.width - line_width) / (frame.align == text_align::right ? 1 : 2);
}

} // namespace

text_layout typesetter::set(const text_request& request) {
    const std::vector<utf32_t> codes = decode(request.text);
    // Without word wrap these stay zero, which is not LINEBREAK_ALLOWBREAK. Forced breaks are not
    // read from here either: break_lines looks for the newline itself.
    std::vector<char> breaks(codes.size());
    if (request.frame.word_wrap && !codes.empty()) {
        init_linebreak();
        set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    }

    const typeface face = request.format.face;
    measured_text text;
    bool has_every_glyph = true;
    double pen = 0;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t code = codes[i];
        // A newline is not looked up, so it never counts as a missing glyph. A character that no
        // font has takes no width.
        const auto advance = code == '\n' ? 0.0 : fonts.advance(face, code);
        has_every_glyph = has_every_glyph && advance;
        pen += i > 0 ? fonts.kerning(face, codes[i - 1], code) : 0;
        const bool may_break =
            breaks[i] == LINEBREAK_ALLOWBREAK && i + 1 < codes.size() && !reads_badly(code, codes[i + 1]);
        text.push_back({code, pen, pen + advance.value_or(0), may_break});
        pen = text.back().end;
    }

    const text_frame& frame = request.frame;
    text_layout layout{.text = request.text, .format = request.format};
    double& size = layout.format.size;
    std::vector<line> lines;
    for (const double shrink : shrink_steps) {
        size = request.format.size * shrink;
        // The room grows as the type shrinks: a frame of 300 holds 10 ems at size 30 and 12 at
        // size 25.
        lines = break_lines(text, frame.width / size, frame.word_wrap);
        layout.lines = static_cast<int>(lines.size());
        layout.width = lines.empty() ? 0 : std::ranges::max(lines, {}, &line::width).width * size;
        layout.height = (1 + (layout.lines - 1) * line_pitch) * size;
        layout.fits = layout.width <= frame.width && layout.height <= frame.height;
        if (layout.fits) {
            break;
        }
    }
    // Joined in only after the loop, since no smaller size would supply a missing character.
    layout.fits = layout.fits && has_every_glyph;

    // A lone line that had to shrink stays centred on where it would have stood.
    double baseline = lines.size() == 1
                          ? first_baseline * request.format.size - half_cap_height * (request.format.size - size)
                          : first_baseline * size;
    // The whole block is centred by its height: one line of size 30 in a frame 100 high has its
    // baseline at 35 + 25.2 = 60.2.
    if (frame.align == text_align::middle) {
        baseline = (frame.height - layout.height) / 2 + first_baseline * size;
    }
    for (const line& each : lines) {
        for (std::size_t i = each.first; i < each.last; ++i) {
            // Starts run on through the whole text, so the line's own first start is taken off.
            const double x = indent(frame, each.width * size) + (text[i].start - text[each.first].start) * size;
            layout.glyphs.push_back({text[i].code, point{x, baseline} + frame.nudge});
        }
        baseline += line_pitch * size;
    }
    return layout;
}

} // namespace quillmoor
