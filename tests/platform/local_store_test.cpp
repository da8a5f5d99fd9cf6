/*
 * Checks how records are kept as files in one folder. A flush hands over the bytes, and waiting or
 * closing the store makes sure that they have been dealt with before the folder is looked at. The
 * tests cover repeated, unchanged and failed writes, damaged records, and the lock that a store
 * holds on its folder while it lives.
 */
#include "platform/local_store.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <algorithm>

namespace quillmoor {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// While it lives no file can grow past 4 KB, which stops even root.
class full_disk {
public:
    full_disk() {
        // The limit holds for the whole process, so the old one is kept and put back at the end.
        // Only the soft limit is lowered, because a lowered hard limit could not be raised again
        // without privileges.
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit small{.rlim_cur = 4096, .rlim_max = before.rlim_max};
        // Past the limit the system also sends SIGXFSZ, which ends a process that neither ignores
        // nor handles it. A write fails with a plain error only where that signal is dealt with.
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~full_disk() { setrlimit(RLIMIT_FSIZE, &before); }
    full_disk(const full_disk&) = delete;
    full_disk& operator=(const full_disk&) = delete;

private:
    rlimit before{};
};

TEST(local_store, the_last_flush_of_each_record_is_on_disk_when_the_store_closes) {
    const scratch_folder folder;
    {
        local_store store{folder.path() / "new"};
        EXPECT_EQ(store.read("save"), std::nullopt);
        store.flush("purchases", "none");
        for (int turn = 1; turn <= 500; ++turn) {
            // Flushes may come faster than the disk takes them. The last one must win, and the
            // flood must not push out the other record flushed before it.
            store.flush("save", std::to_string(turn));
        }
    }
    EXPECT_EQ(folder.read("new/save.json"), "500");
    EXPECT_EQ(local_store{folder.path() / "new"}.read("purchases"), "none");
}

TEST(local_store, bytes_already_on_disk_are_not_written_again) {
    const scratch_folder folder;
    folder.write("save.json", "same");
    // The second name shows whether the file was replaced: both names lead to the same file until
    // a new one takes the place of save.json.
    fs::create_hard_link(folder.path() / "save.json", folder.path() / "original");
    local_store store{folder.path()};

    store.flush("save", "same");
    // Without the wait a needless write could still be under way and escape the check.
    store.wait();
    EXPECT_TRUE(fs::equivalent(folder.path() / "save.json", folder.path() / "original"));

    store.flush("save", "else");
    EXPECT_EQ(store.read("save"), "else");
    EXPECT_EQ(folder.read("original"), "same") << "a record is replaced, never written in place";
}

TEST(local_store, a_failed_write_keeps_the_old_record_is_said_once_and_is_tried_again) {
    const scratch_folder folder;
    const std::string large(10'000, 'x');
    folder.write("save.json", "old");
    local_store store{folder.path()};

    internal::CaptureStderr();
    {
        const full_disk full;
        for (int attempt = 0; attempt < 3; ++attempt) {
            store.flush("save", large);
            // Lets each attempt meet the limit before the next begins and before the limit is
            // lifted.
            store.wait();
        }
    }
    const std::string said = internal::GetCapturedStderr();
    EXPECT_THAT(said, HasSubstr("save.json"));
    EXPECT_EQ(std::ranges::count(said, '\n'), 1);
    EXPECT_EQ(folder.read("save.json"), "old");
    // A failed write must leave no half-written file behind.
    EXPECT_THAT(folder.file_names(), ElementsAre("save.json"));

    store.flush("purchases", "none");
    // The large record is not flushed again here, yet it is what is read: bytes that were refused
    // are kept and not forgotten.
    EXPECT_EQ(store.read("save"), large);
}

TEST(local_store, setting_aside_never_overwrites_what_was_set_aside_before) {
    const scratch_folder folder;
    local_store store{folder.path()};
    for (const char* bytes : {"first", "second"}) {
        store.flush("save", bytes);
        // No wait comes between, so setting aside has to take in the bytes just flushed. The
        // number goes up when a name is taken.
        EXPECT_TRUE(store.set_aside("save"));
    }
    EXPECT_EQ(store.read("save"), std::nullopt);
    EXPECT_EQ(folder.read("save-damaged-1.json"), "first");
    EXPECT_EQ(folder.read("save-damaged-2.json"), "second");
}

TEST(local_store, a_folder_serves_one_copy_of_the_game_at_a_time) {
    const scratch_folder folder;
    const auto open = [&] { const local_store store{folder.path()}; };
    {
        const local_store first{folder.path()};
        EXPECT_THAT(open, ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
    }
    // The folder is free again as soon as the first store is destroyed.
    EXPECT_NO_THROW(open());
}

TEST(local_store, a_folder_that_cannot_be_made_is_named) {
    const scratch_folder folder;
    folder.write("taken", "a file");
    EXPECT_THAT([&] { const local_store store{folder.path() / "taken"}; },
                ThrowsMessage<std::runtime_error>(HasSubstr("taken")));
}

} // namespace
} // namespace quillmoor
