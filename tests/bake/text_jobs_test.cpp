/*
 * Bakes fonts from small language and source folders, then asks Fontconfig which characters came
 * through. Listing the jobs and making a font are separate steps, so a broken language file
 * already throws while the jobs are listed, before any make() is called.
 */
#include "bake/files.h"
#include "bake/text_jobs.h"

#include <fontconfig/fontconfig.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace quillmoor::bake {
namespace {

/// Those of the characters asked about that the baked font has.
std::wstring kept_by(const std::vector<job>& jobs, const fs::path& font, std::wstring asked) {
    const scratch_folder scratch;
    const fs::path file = scratch / "font";
    // Fontconfig queries a file, so the baked bytes go to disk first. The font asked for has to be
    // the output of one of the jobs.
    write_file(file, std::ranges::find(jobs, font, &job::output)->make());

    int faces = 0;
    FcPattern* face = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(file.c_str()), 0, nullptr, &faces);
    FcCharSet* has = nullptr;
    FcPatternGetCharSet(face, FC_CHARSET, 0, &has);
    std::erase_if(asked, [&](wchar_t character) { return FcCharSetHasChar(has, character) == FcFalse; });
    // The character set belongs to the pattern, so the pattern must outlive the filtering.
    FcPatternDestroy(face);
    return asked;
}

TEST(text_jobs, each_font_keeps_the_characters_of_its_languages_and_of_the_code) {
    const scratch_folder project;
    write_file(project / "lang/ja/strings.xml", "<source>竜&#x706B;</source>");
    write_file(project / "lang/zh-TW/strings.xml", "<source>龍</source>");
    write_file(project / "lang/ru/strings.xml", "<source>Ж</source>");
    write_file(project / "src/names.cpp", "\"金\"");

    const auto jobs = text_jobs(project / "lang", project / "src");
    // 火 comes from the reference &#x706B; and 金 from the source folder. 龍 is only in the zh-TW
    // file and 水 in none; ★ is kept although no file has it.
    EXPECT_EQ(kept_by(jobs, "fonts/cjk-jp.otf", L"竜火龍金水★"), L"竜火金★");
    EXPECT_EQ(kept_by(jobs, "fonts/text.ttf", L"QéЖЯ"), L"QéЖ");
}

TEST(text_jobs, a_broken_language_file_is_named_with_its_line) {
    const scratch_folder project;
    write_file(project / "lang/de/strings.xml", "<body>\n<source></body>");
    EXPECT_THAT([&] { text_jobs(project / "lang", project / "src"); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr("de/strings.xml: line 2")));
}

} // namespace
} // namespace quillmoor::bake
