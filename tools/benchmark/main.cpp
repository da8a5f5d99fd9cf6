// Measures the game against its budgets, at 800 x 480 and without a graphics card. It needs an X display, and a machine
// that is doing nothing else:
//
//     xvfb-run --server-args="-screen 0 1280x800x24 -noreset" build/quillmoor-benchmark [--map | --battle [POINT FORM]]
//
// With --battle it measures only the battles' frames, which is quicker to repeat while making them faster; with a
// point's number and a dragon's form as well, only the fight there. With --map, only the map's frames and the game
// process as seen from outside.
#include "benchmark/report.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        quillmoor::report results;
        const std::vector<std::string_view> options(argv + 1, argv + argc);
        if (options.size() == 3 && options[0] == "--battle") {
            measure_one_fight(results, std::stoi(std::string{options[1]}), std::stoi(std::string{options[2]}));
        } else if (options.size() == 1 && options[0] == "--battle") {
            measure_battle_frames(results);
        } else if (options.size() == 1 && options[0] == "--map") {
            measure_map_frames(results);
            measure_process(results);
        } else {
            // Memory comes first, while this process has done nothing else.
            measure_memory(results);
            measure_frames(results);
            measure_process(results);
        }
        return results.all_within_limits() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
