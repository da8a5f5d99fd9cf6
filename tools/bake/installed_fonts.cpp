/*
 * Asks fontconfig for the installed fonts that carry a given name. Both lookups share one search
 * and differ only in the property they compare; the first font listed is the answer, and an empty
 * list gives `nullopt`.
 */
#include "bake/installed_fonts.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace quillmoor::bake {
namespace {

/// Lists rather than matches, since a match falls back on some other font without a word.
std::optional<font_face> first_with(const char* property, const std::string& value) {
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(FcPatternCreate(), FcPatternDestroy);
    FcPatternAddString(wanted.get(), property, reinterpret_cast<const FcChar8*>(value.c_str()));
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> found(FcFontList(nullptr, wanted.get(), nullptr),
                                                                        FcFontSetDestroy);
    FcChar8* file = nullptr;
    int index = 0;
    if (!found || found->nfont == 0 || FcPatternGetString(found->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    // The result is not checked: a font without an index keeps the 0 from above.
    FcPatternGetInteger(found->fonts[0], FC_INDEX, 0, &index);
    // `file` points into the pattern that `found` owns, so the path is copied before that is
    // destroyed.
    return font_face{.file = reinterpret_cast<const char*>(file), .index = index};
}

} // namespace

std::optional<font_face> find_face(const std::string& postscript_name) {
    return first_with(FC_POSTSCRIPT_NAME, postscript_name);
}

bool family_is_installed(const std::string& family) {
    return first_with(FC_FAMILY, family).has_value();
}

} // namespace quillmoor::bake
