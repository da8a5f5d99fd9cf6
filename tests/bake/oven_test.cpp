/*
 * Runs an oven on small jobs in a scratch folder and checks what is made, what is kept and what a
 * failure leaves behind. The jobs from writing() count their runs in made, which tells a reused
 * result from a new one with the same bytes.
 */
#include "bake/files.h"
#include "bake/oven.h"
#include "bake/program.h"

#include <gmock/gmock.h>

#include <atomic>

namespace quillmoor::bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class baking : public testing::Test {
protected:
    // The hash covers the text alone, so a job counts as changed when its text does. The job holds
    // this, and must not outlive the test.
    job writing(const fs::path& output, const std::string& text, const fs::path& source = "source") {
        return {.output = output, .source = source, .hash = digest({text}), .make = [this, text] {
                    ++made;
                    return text;
                }};
    }

    scratch_folder scratch;
    oven assets{.folder = scratch / "out"};
    std::atomic<int> made = 0;
};

TEST_F(baking, makes_only_what_changed_or_went_missing_and_removes_only_its_own_leftovers) {
    assets.bake({writing("same", "1"), writing("changed", "2"), writing("lost", "3"), writing("old/file", "4")});
    fs::remove(scratch / "out/lost");
    write_file(scratch / "out/foreign", "5");
    made = 0;

    // changed has a new hash and lost has no file, which makes two. old/file is no longer asked
    // for and goes, while foreign was never baked and stays.
    assets.bake({writing("same", "1"), writing("changed", "6"), writing("lost", "3")});
    EXPECT_EQ(made, 2);
    EXPECT_EQ(read_file(scratch / "out/changed"), "6");
    EXPECT_EQ(read_file(scratch / "out/lost"), "3");
    EXPECT_FALSE(fs::exists(scratch / "out/old/file"));
    EXPECT_TRUE(fs::exists(scratch / "out/foreign"));
}

TEST_F(baking, a_second_checkout_takes_results_from_the_cache) {
    for (const char* folder : {"first", "second"}) {
        // The output folders differ, so the second oven can only get the text from the shared
        // cache.
        oven{.folder = scratch / folder, .cache = scratch / "cache"}.bake({writing("file", "text")});
    }
    EXPECT_EQ(made, 1);
    EXPECT_EQ(read_file(scratch / "second/file"), "text");
}

TEST_F(baking, two_sources_cannot_give_one_name) {
    const std::vector jobs{writing("flag.pic", "1", "a.svg"), writing("flag.pic", "2", "b.svg")};
    EXPECT_THAT([&] { assets.bake(jobs); }, ThrowsMessage<std::exception>(HasSubstr("b.svg: flag is also in a.svg")));
}

TEST_F(baking, a_failed_program_stops_the_bake_with_the_source_and_what_it_said) {
    // The name is a single argument: a shell would split it at the semicolon, and the whole name
    // would not come back in the message.
    const job failing{.output = "tune.ogg", .source = "tune.abc", .make = [] {
                          return run_program({"ls", "no such; file"});
                      }};
    EXPECT_THAT([&] { assets.bake({failing}); },
                ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("tune.abc: "), HasSubstr("no such; file"))));
    EXPECT_FALSE(fs::exists(scratch / "out/tune.ogg"));
}

} // namespace
} // namespace quillmoor::bake
