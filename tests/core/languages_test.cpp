/*
 * Checks the choice of a language by its code, then the texts of each language file and the
 * catalogue built from them. The loaders here run their task on the spot, so a text can be looked
 * up as soon as load returns.
 */
#include "core/fixtures.h"
#include "core/languages.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>

namespace quillmoor {
namespace {

// Splits the file at its double quotes and keeps the parts that begin with IDS_. A file that
// cannot be opened gives an empty set, which the count of 98 would catch.
std::set<std::string> keys_of(const language& spoken) {
    std::set<std::string> keys;
    std::ifstream file{language_folder / spoken.file};
    for (std::string quoted; std::getline(file, quoted, '"');) {
        if (quoted.starts_with("IDS_")) {
            keys.insert(quoted);
        }
    }
    return keys;
}

TEST(languages, only_an_exact_code_gets_its_own_language) {
    EXPECT_EQ(choose_language("zh-TW").picture_suffix, "zh_tw");
    for (const char* code : {"zh-CN", "zh-tw", "DE", "es", ""}) {
        EXPECT_EQ(choose_language(code).code, "en") << code;
    }
}

TEST(languages, every_file_has_all_98_texts_of_its_own) {
    const auto keys = keys_of(english);
    EXPECT_EQ(keys.size(), 98);
    for (const language& spoken : languages) {
        // Only this one file is added, so no other language can fill in for a text that it lacks.
        string_loader alone{language_folder, [](const auto& task) { task(); }};
        alone.add_file(spoken.code, spoken.file);
        alone.load(spoken.code, [](bool) {});
        for (const std::string& key : keys) {
            EXPECT_NE(alone.lookup(key), "") << spoken.code << " " << key;
        }
    }
}

TEST(languages, no_two_items_or_skills_share_a_name_in_any_language) {
    for (const language& spoken : languages) {
        const catalogue known{strings_in(spoken.code)};
        std::set<std::string> names;
        const auto collect = [&](const auto& entries) {
            for (const auto& entry : entries) {
                // A name that begins with " L" has a level but no text before it. The set is
                // shared by items and skills, so a clash between the two kinds fails as well.
                EXPECT_TRUE(!entry.namee.starts_with(" L") && names.insert(entry.namee).second)
                    << spoken.code << " " << entry.namee;
            }
        };
        collect(known.item_list());
        collect(known.skills_list());
    }
}

TEST(languages, parts_and_forms_are_named_in_order) {
    const localised_strings strings = strings_in("en");
    EXPECT_EQ(strings.part_name(body_part::claw), "Claw");
    EXPECT_EQ(strings.part_name(body_part::heart), "Heart");
    EXPECT_EQ(strings.form_name(1), "Dragon Shadow");
    EXPECT_EQ(strings.form_name(4), "Devil Dark Dragon");
}

} // namespace
} // namespace quillmoor
