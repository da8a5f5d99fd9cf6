/*
 * Lists the jobs for language files and fonts. Each XML file is passed on unchanged, while its
 * characters are gathered under its language. Only when all of them have been read can the fonts
 * be planned, since each font's job carries the full list of characters to keep. Hb-subset then
 * cuts the installed font down when the job runs.
 */
#include "bake/text_jobs.h"

#include "bake/fault.h"
#include "bake/files.h"
#include "bake/installed_fonts.h"
#include "bake/program.h"

#include <array>
#include <map>
#include <set>
#include <sstream>

namespace quillmoor::bake {
namespace {

using characters = std::set<wchar_t>;

struct game_font {
    const char* output;
    const char* postscript_name;
    /// The one language that a fallback font serves; the others serve all.
    const char* language = nullptr;
};

constexpr std::array game_fonts{
    game_font{.output = "text.ttf", .postscript_name = "RobotoCondensed-Medium"},
    game_font{.output = "text-bold.ttf", .postscript_name = "RobotoCondensed-Bold"},
    game_font{.output = "numerals.otf", .postscript_name = "LeagueSpartan-Black"},
    game_font{.output = "cjk-jp.otf", .postscript_name = "NotoSansCJKjp-Bold", .language = "ja"},
    game_font{.output = "cjk-kr.otf", .postscript_name = "NotoSansCJKkr-Bold", .language = "ko"},
    game_font{.output = "cjk-tc.otf", .postscript_name = "NotoSansCJKtc-Bold", .language = "zh-TW"},
};

constexpr wchar_t last_ascii = 0x7f;
constexpr wchar_t last_latin_1 = 0xff;

characters characters_of(const pugi::xml_document& strings) {
    characters found;
    // Only text between tags counts; the names of elements and attributes add nothing.
    for (const auto& text : strings.select_nodes("//text()")) {
        const std::wstring wide = pugi::as_wide(text.node().value());
        found.insert(wide.begin(), wide.end());
    }
    return found;
}

// Reads each file whole as UTF-8, so characters in comments are kept too. ASCII is left out here,
// as the fonts that serve all languages get it in text_jobs.
characters beyond_ascii(const fs::path& code_folder) {
    characters found;
    for (const fs::path& file : files_under(code_folder)) {
        for (const wchar_t character : pugi::as_wide(read_file(file))) {
            if (character > last_ascii) {
                found.insert(character);
            }
        }
    }
    return found;
}

job font_job(const game_font& font, const characters& kept) {
    const auto face = find_face(font.postscript_name);
    // A missing font is reported while the jobs are being listed, before this one could run.
    if (!face) {
        throw fault(font.output, std::string("the font ") + font.postscript_name + " is not installed");
    }
    std::ostringstream unicodes;
    // A set runs in ascending order without duplicates, so the same characters always give the
    // same command and hash. The star, for one, is written as 2605.
    for (const wchar_t character : kept) {
        unicodes << std::hex << static_cast<int>(character) << ' ';
    }
    // The names hold the font's copyright notice and licence.
    const std::vector<std::string> command{"hb-subset", "--font-file=" + face->file.string(),
                                           "--face-index=" + std::to_string(face->index), "--name-IDs=*",
                                           "--unicodes=" + unicodes.str()};

    // The whole command is hashed, so a new character, another face or a changed option alters the
    // hash. These are views into command and edition, which must outlive the call to digest.
    std::vector<std::string_view> inputs(command.begin(), command.end());
    // The command names the font file but says nothing of its content, so its size is hashed as
    // well.
    const std::string edition = std::to_string(fs::file_size(face->file));
    inputs.push_back(edition);
    return {.output = fs::path("fonts") / font.output,
            .source = face->file,
            .hash = digest(inputs),
            .effort = 0.2,
            .make = [command] {
                const scratch_folder scratch;
                auto to_scratch = command;
                // The scratch path joins a copy of the command here, which keeps it out of the
                // hash.
                to_scratch.push_back("--output-file=" + (scratch / "subset.otf").string());
                run_program(to_scratch);
                return read_file(scratch / "subset.otf");
            }};
}

} // namespace

std::vector<job> text_jobs(const fs::path& language_folder, const fs::path& code_folder) {
    std::vector<job> jobs;
    std::map<std::string, characters> by_language;
    for (const fs::path& file : files_under(language_folder)) {
        if (file.extension() == ".xml") {
            // The parent folder's name is the key: zh-TW/strings.xml counts towards "zh-TW", which
            // a fallback font must match exactly. Several files in one folder share a set.
            by_language[file.parent_path().filename()].merge(characters_of(read_xml(file)));
            const std::string bytes = read_file(file);
            jobs.push_back({.output = "lang" / file.lexically_relative(language_folder),
                            .source = file,
                            .hash = digest({bytes}),
                            .make = [bytes] { return std::string(bytes); }});
        }
    }

    characters everywhere = beyond_ascii(code_folder);
    // These go into every font's list, whether or not a file contains them.
    everywhere.insert({L'★', L'×', L'，', L'…'});
    for (const game_font& font : game_fonts) {
        characters kept = everywhere;
        for (const auto& [language, used] : by_language) {
            // The test for null comes first because comparing a string with a null pointer is
            // undefined.
            if (font.language == nullptr || language == font.language) {
                kept.insert(used.begin(), used.end());
            }
        }
        // Fonts without a language get everything from the space to 0xff, 224 characters, used or
        // not. For a fallback font the condition fails at once and nothing is added.
        for (wchar_t character = L' '; font.language == nullptr && character <= last_latin_1; ++character) {
            kept.insert(character);
        }
        jobs.push_back(font_job(font, kept));
    }
    return jobs;
}

} // namespace quillmoor::bake
