/*
 * Checks loading a language's texts from small files written to a scratch folder. The loader hands
 * its work to a function that only stores it in posted, so a test decides when loading finishes by
 * calling posted.
 */
#include "platform/string_loader.h"
#include "support/scratch_folder.h"

#include <gtest/gtest.h>

#include <optional>

namespace quillmoor {
namespace {

struct loading_strings : testing::Test {
    loading_strings() {
        write("en", R"(<trans-unit resname="A"><source>Dragon&apos;s </source></trans-unit>
                       <trans-unit resname="B"><source>Forge</source></trans-unit>)");
        write("de", R"(<trans-unit resname="B"><source>Schmiede</source></trans-unit>)");
        // The unit before the broken tag is whole, yet its Atelier must not be kept: lookup has to
        // give Forge.
        write("fr", R"(<trans-unit resname="B"><source>Atelier</source></trans-unit><broken)");
        loader.add_file("ja", "missing.xml");
        loader.set_default_language("en");
    }

    void write(const std::string& code, const std::string& units) {
        folder.write(code + ".xml", "<xliff><file><body>" + units + "</body></file></xliff>");
        loader.add_file(code, code + ".xml");
    }

    scratch_folder folder;
    std::function<void()> posted;
    // The loader is declared after folder and posted, since it uses both and members are built in
    // this order.
    string_loader loader{folder.path(), [this](auto task) { posted = std::move(task); }};
    std::optional<bool> success;
};

TEST_F(loading_strings, completes_later_and_fills_gaps_from_the_default_language) {
    loader.load("de", [this](bool read) { success = read; });
    EXPECT_EQ(success, std::nullopt);
    EXPECT_EQ(loader.lookup("B"), "");
    posted();
    EXPECT_EQ(success, true);
    EXPECT_EQ(loader.lookup("B"), "Schmiede");
    EXPECT_EQ(loader.lookup("A"), "Dragon's ");
    EXPECT_EQ(loader.lookup("C"), "");
}

TEST_F(loading_strings, a_broken_missing_or_unknown_file_gives_the_default_language) {
    for (const char* code : {"fr", "ja", "es"}) {
        // Cleared each time, or the false from the last language would hide a callback that never
        // came.
        success.reset();
        loader.load(code, [this](bool read) { success = read; });
        posted();
        EXPECT_EQ(success, false) << code;
        EXPECT_EQ(loader.lookup("B"), "Forge") << code;
    }
}

} // namespace
} // namespace quillmoor
