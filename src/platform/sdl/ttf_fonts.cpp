/*
 * Measures and draws single characters with SDL_ttf. Each request first goes through look_up,
 * which settles which font supplies a character and remembers the answer. Measuring and drawing
 * share the same font objects, each with one current size, so every use asks for its size through
 * `at`. The glyph cache holds plain pointers to fonts, which stay good because no font is closed
 * before the destructor runs.
 */
#include "platform/sdl/ttf_fonts.h"

#include "platform/asset_error.h"
#include "platform/sdl/handles.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

namespace quillmoor {

namespace {

// Lengths are measured at this size, where whole pixels are fine enough.
constexpr int measuring_size = 400;
// Pairs are kerned up to the end of Cyrillic.
constexpr char32_t last_kerned = 0x4FF;

std::string_view file_of(typeface face) {
    constexpr std::array<std::string_view, 3> files{"text.ttf", "text-bold.ttf", "numerals.otf"};
    // The files stand in the order of the `typeface` values; a value past the end makes `at`
    // throw.
    return files.at(static_cast<std::size_t>(face));
}

// Any language but these two gets the Japanese file. The constructor's list therefore names one
// file twice, which costs only a second look at a font already open.
std::string_view own_cjk_file(std::string_view language) {
    if (language == "ko") {
        return "cjk-kr.otf";
    }
    return language == "zh-TW" ? "cjk-tc.otf" : "cjk-jp.otf";
}

} // namespace

class ttf_fonts::font {
public:
    explicit font(const std::filesystem::path& file) : handle(TTF_OpenFont(file.c_str(), size)) {
        if (!handle) {
            throw asset_error(file);
        }
        TTF_SetFontHinting(handle.get(), TTF_HINTING_LIGHT);
    }

    bool has(char32_t character) const { return TTF_GlyphIsProvided32(handle.get(), character) != 0; }

    TTF_Font* at(int pixels_per_em) {
        // A change of size makes SDL_ttf drop its cached glyphs, so an unchanged size is left
        // alone. The pointer returned is the same at every size: a later call resizes the font for
        // earlier holders too.
        if (pixels_per_em != size) {
            size = pixels_per_em;
            TTF_SetFontSize(handle.get(), size);
        }
        return handle.get();
    }

private:
    // Must stay above the handle: members are initialised in this order, and the font is opened at
    // this size.
    int size = measuring_size;
    sdl_handle<TTF_Font, TTF_CloseFont> handle;
};

ttf_fonts::ttf_fonts(std::filesystem::path font_folder, std::string_view language)
    // Things keep the name under which they were gained, so any language's characters may be asked for.
    : folder(std::move(font_folder)), fallbacks{"text.ttf", own_cjk_file(language), "cjk-jp.otf", "cjk-tc.otf",
                                                "cjk-kr.otf"} {
    if (TTF_Init() != 0) {
        throw std::runtime_error(std::string{"cannot read fonts: "} + TTF_GetError());
    }
}

ttf_fonts::~ttf_fonts() {
    // Fonts have to be closed while SDL_ttf is still running; left to the member's own destructor,
    // they would be closed after TTF_Quit.
    opened.clear();
    TTF_Quit();
}

std::optional<double> ttf_fonts::advance(typeface face, char32_t character) {
    const known_glyph& glyph = look_up(face, character);
    return glyph.home != nullptr ? std::optional{glyph.advance} : std::nullopt;
}

double ttf_fonts::kerning(typeface face, char32_t left, char32_t right) {
    font* home = look_up(face, left).home;
    // Characters from different fonts share no kerning table. The upper limit also ensures that
    // both codes fit the 16-bit units below.
    if (std::max(left, right) > last_kerned || home == nullptr || home != look_up(face, right).home) {
        return 0;
    }
    const auto [entry, is_new] = pairs.try_emplace({face, left, right});
    if (is_new) {
        // SDL_ttf reads modern kerning tables only when it shapes a whole text.
        const std::array<Uint16, 3> both{static_cast<Uint16>(left), static_cast<Uint16>(right), 0};
        // Sets the kerning on every call, because the order in which the subtraction below runs
        // its two sides is not fixed.
        const auto width = [&](bool kerned) {
            int pixels = 0;
            TTF_SetFontKerning(home->at(measuring_size), static_cast<int>(kerned));
            TTF_SizeUNICODE(home->at(measuring_size), both.data(), &pixels, nullptr);
            return pixels;
        };
        // Whatever the widths have in common cancels out: 500 pixels kerned and 520 unkerned give
        // -20 / 400 = -0.05 em.
        entry->second = static_cast<double>(width(true) - width(false)) / measuring_size;
    }
    return entry->second;
}

glyph_image ttf_fonts::draw(typeface face, char32_t character, int pixels_per_em) {
    font* home = look_up(face, character).home;
    if (home == nullptr) {
        return {};
    }
    TTF_Font* sized = home->at(pixels_per_em);
    const surface_handle drawn{TTF_RenderGlyph32_Shaded(sized, character, {255, 255, 255, 255}, {0, 0, 0, 255})};
    // The picture starts at the pen, or further left if the character reaches back behind it. Its
    // top row is the font's ascent, or the character's own top if higher. As y counts downwards, a
    // top 30 above the baseline becomes -30.
    int left = 0;
    int top = 0;
    if (!drawn || TTF_GlyphMetrics32(sized, character, &left, nullptr, nullptr, &top, nullptr) != 0) {
        return {};
    }
    // A shaded surface's palette runs from background to foreground, so its bytes are the coverage.
    glyph_image glyph{std::min(left, 0), -std::max(top, TTF_FontAscent(sized)), drawn->w, drawn->h, {}};
    // Rows can be padded, so each starts one pitch after the last while only its width is copied,
    // leaving the coverage tightly packed.
    for (std::ptrdiff_t y = 0; y < drawn->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(drawn->pixels) + y * drawn->pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + drawn->w);
    }
    return glyph;
}

ttf_fonts::font& ttf_fonts::open(std::string_view file) {
    // The key is a view, so the name must outlive the map; the names passed here are all string
    // literals.
    std::unique_ptr<font>& entry = opened[file];
    if (!entry) {
        entry = std::make_unique<font>(folder / file);
    }
    return *entry;
}

const ttf_fonts::known_glyph& ttf_fonts::look_up(typeface face, char32_t character) {
    // The new entry has no home yet. It stays that way if no font has the character, so the search
    // is not repeated.
    const auto [entry, is_new] = glyphs.try_emplace({face, character});
    if (!is_new) {
        return entry->second;
    }
    font* home = &open(file_of(face));
    // Fallbacks are opened one at a time, as far as the search has to go. It may end on a font
    // that lacks the character too, hence the second check below.
    for (auto next = fallbacks.begin(); next != fallbacks.end() && !home->has(character); ++next) {
        home = &open(*next);
    }
    int pixels = 0;
    if (home->has(character) &&
        TTF_GlyphMetrics32(home->at(measuring_size), character, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        entry->second = {home, static_cast<double>(pixels) / measuring_size};
    }
    return entry->second;
}

} // namespace quillmoor
