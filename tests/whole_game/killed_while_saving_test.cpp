// The game is deterministic, so a run that is left in peace tells exactly which saves a killed one was writing.
#include "core/save_format.h"
#include "support/test_game.h"
#include "whole_game/seeds.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <iostream>
#include <thread>

namespace quillmoor {
namespace {

constexpr int saves_in_a_run = 40;

/// A badly wounded dragon, whose every two seconds of healing make a new save, with enough pieces to fill many blocks.
std::string first_save() {
    game_state state = past_the_tutorial();
    state.dragon.nowhp = last_breath;
    state.owned.equ.assign(200, {.attributes = {{.att = attribute::str, .att_num = 3}}});
    return write_save(state);
}

/// Reports at the title, and then each time that another save has reached the disk.
void play_in(const scratch_folder& folder, int saves, const std::function<void(driver&)>& report) {
    constexpr point start_button{660, 390};
    driver app{{.save_dir = folder.path(), .now = test_launch()}};
    app.loop.advance(1400ms);
    report(app);
    app.tap(start_button);
    for (int done = 0; done < saves; ++done) {
        app.store.wait();
        report(app);
        app.loop.advance(2s);
    }
}

/// Kills a game a moment after one of its first reports, and returns how many it had made by then.
int reports_until_killed(const scratch_folder& folder, dice& roll) {
    std::array<int, 2> reports{};
    const pid_t child = pipe(reports.data()) == 0 ? fork() : -1;
    if (child < 0) {
        throw std::runtime_error("cannot start a process");
    }
    if (child == 0) {
        try {
            play_in(folder, saves_in_a_run, [&](driver&) { std::ignore = write(reports[1], "!", 1); });
            std::this_thread::sleep_for(1min);
        } catch (const std::exception& fault) {
            std::cerr << fault.what() << '\n';
        }
        _exit(1);
    }
    close(reports[1]);
    int heard = 0;
    const auto hear_up_to = [&](int most) {
        for (char report = 0; heard < most && read(reports[0], &report, 1) == 1;) {
            ++heard;
        }
    };
    hear_up_to(roll.roll(4));
    std::this_thread::sleep_for(std::chrono::microseconds{roll.index(8000)});
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended by itself";
    hear_up_to(saves_in_a_run + 1);
    close(reports[0]);
    return heard;
}

TEST(killed_while_saving, the_game_leaves_the_last_save_it_finished_or_the_next_one_whole) {
    std::vector<std::string> written;
    const scratch_folder in_peace;
    in_peace.write("save.json", first_save());
    play_in(in_peace, saves_in_a_run + 1, [&](driver& app) { written.push_back(app.store.read("save").value()); });
    ASSERT_NE(written.at(saves_in_a_run), written.at(saves_in_a_run - 1));

    int kills = 0;
    int in_mid_write = 0;
    for (const int seed : seeds(20)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        dice roll{static_cast<std::uint64_t>(seed)};
        const scratch_folder folder;
        folder.write("save.json", written.front());
        const int finished = reports_until_killed(folder, roll);
        ++kills;
        in_mid_write +=
            std::ranges::any_of(folder.file_names(), [](const auto& name) { return name.ends_with(".tmp"); });

        const std::string left = folder.read("save.json");
        ASSERT_TRUE(left == written.at(finished - 1) || left == written.at(finished)) << left;

        // Whatever else was left lying about, the next launch goes on from that save and can write its own.
        play_in(folder, 2, [](driver&) {});
        EXPECT_THAT(folder.file_names(), testing::UnorderedElementsAre("save.json", "save-last-good.json"));
        EXPECT_TRUE(folder.read("save-last-good.json") == left);
    }
    std::cout << in_mid_write << " of " << kills << " kills left a file half written\n";
}

} // namespace
} // namespace quillmoor
