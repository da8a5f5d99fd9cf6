#include "core/fixtures.h"
#include "core/saved_game.h"
#include "platform/local_store.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace quillmoor {
namespace {

using namespace testing;

struct launching : Test {
    /// The form of the dragon that a launch finds, or nothing for a new game.
    std::optional<int> launch() {
        local_store store{folder.path()};
        internal::CaptureStderr();
        const auto game = saved_game{store}.load(english_catalogue(), {});
        lines_said = std::ranges::count(internal::GetCapturedStderr(), '\n');
        return game ? std::optional{game->dragon.dragon_kind} : std::nullopt;
    }

    void save_in_form(int dragon_kind) const {
        local_store store{folder.path()};
        saved_game{store}.write({.dragon = {.dragon_kind = dragon_kind}});
    }

    scratch_folder folder;
    long lines_said = 0;
};

TEST_F(launching, without_a_save_is_a_new_game_even_if_there_once_was_one) {
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_THAT(folder.file_names(), IsEmpty());
    save_in_form(2);
    EXPECT_EQ(launch(), 2);
    std::filesystem::remove(folder.path() / "save.json");
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_EQ(lines_said, 0);
}

TEST_F(launching, on_a_damaged_save_keeps_it_and_goes_on_from_the_last_that_loaded) {
    save_in_form(2);
    launch();
    folder.write("save.json", "{\"first_ti");
    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(lines_said, 1);
    EXPECT_EQ(folder.read("save-damaged-1.json"), "{\"first_ti");

    EXPECT_EQ(launch(), 2) << "quitting before the next save loses nothing";
    EXPECT_EQ(lines_said, 0);
}

TEST_F(launching, with_nothing_usable_keeps_all_of_it_and_starts_anew) {
    std::filesystem::create_directory(folder.path() / "save.json");
    folder.write("save-last-good.json", "{}");
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_EQ(lines_said, 1);
    EXPECT_THAT(folder.file_names(), UnorderedElementsAre("save-damaged-1.json", "save-last-good-damaged-1.json"));
}

} // namespace
} // namespace quillmoor
