/*
 * Launches the game five times on a prepared save, timing each launch to its first picture and
 * then to the map. The fifth launch stays running and is watched for processor load and disk
 * writes, first idle and then minimised; that order matters, as nothing here brings the window
 * back.
 */
#include "benchmark/launched_game.h"
#include "benchmark/report.h"
#include "core/save_format.h"
#include "platform/sdl/folders.h"
#include "support/test_game.h"

#include <optional>
#include <thread>

namespace quillmoor {

namespace {

namespace fs = std::filesystem;

constexpr point on_the_logo{400, 220};
constexpr point start_button{700, 400};
constexpr point on_the_poster{200, 300};

/// In percent of one core.
double load_of(const launched_game& game) {
    constexpr std::chrono::duration<double> span = 15s;
    const auto before = game.processor_time();
    std::this_thread::sleep_for(span);
    // 0.3 s of processor time within the 15 s gives 2; several busy threads together can exceed
    // 100.
    return 100 * ((game.processor_time() - before) / span);
}

double megabytes_installed() {
    std::uintmax_t bytes = file_size(asset_folder().parent_path() / "quillmoor");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator{asset_folder()}) {
        bytes += entry.is_regular_file() ? entry.file_size() : 0;
    }
    return static_cast<double>(bytes) / 1e6;
}

} // namespace

void measure_process(report& results) {
    const scratch_folder data_home;
    const fs::path save_folder = data_home.path() / "quillmoor";
    fs::create_directory(save_folder);
    game_state state = past_the_tutorial();
    state.progress.gastat.in_order.fill(capture::normal);
    data_home.write("quillmoor/save.json", write_save(state));

    std::optional<launched_game> game;
    std::vector<double> to_logo;
    std::vector<double> to_map;
    for (int launch = 0; launch < 5; ++launch) {
        // Ends the previous launch before the clock starts; otherwise emplace would destroy it
        // inside the timed part.
        game.reset();
        // 0 is black, which colour_at also gives while there is no window, so the wait lasts until
        // something is drawn.
        to_logo.push_back(milliseconds_of([&] { game.emplace(data_home.path()).wait_for_change(on_the_logo, 0); }));
        std::this_thread::sleep_for(2s);
        const std::uint32_t poster = game->colour_at(on_the_poster);
        to_map.push_back(milliseconds_of([&] {
            game->click(start_button);
            game->wait_for_change(on_the_poster, poster);
        }));
    }
    results.add("start to first picture", median(to_logo), 120, "ms");
    results.add("Start to the map", median(to_map), 100, "ms");

    // Gives whatever reaching the map set off time to die down before the baseline is taken.
    std::this_thread::sleep_for(4s);
    // Every write renames a file in the folder.
    const auto last_write = last_write_time(save_folder);
    results.add("processor, idle on the map", load_of(*game), 2, "% of a core");
    game->minimise();
    std::this_thread::sleep_for(1s);
    results.add("processor, minimised", load_of(*game), 0.2, "% of a core");
    // Spans both load measurements; a single write gives 1, which is over the limit of 0.
    results.add("disk writes while nothing changes", last_write_time(save_folder) == last_write ? 0 : 1, 0, "");
    results.add("installed size", megabytes_installed(), 50, "MB");
}

} // namespace quillmoor
