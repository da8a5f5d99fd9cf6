// Measures the game against its budgets, at 800 x 480 and without a graphics card. It needs an X display, and a machine
// that is doing nothing else:
//
//     xvfb-run --server-args="-screen 0 1280x800x24 -noreset" build/quillmoor-benchmark
#include "benchmark/report.h"

#include <cstdlib>
#include <exception>
#include <iostream>

int main() {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        quillmoor::report results;
        // Memory comes first, while this process has done nothing else.
        measure_memory(results);
        measure_frames(results);
        measure_process(results);
        return results.all_within_limits() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-benchmark: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
