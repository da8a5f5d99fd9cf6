// quillmoor-bake turns the sources under assets/ into the files that the game loads.
#include "bake/oven.h"
#include "bake/pictures/picture_jobs.h"
#include "bake/sounds/sound_jobs.h"
#include "bake/text_jobs.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace quillmoor::bake {
namespace {

// The oven sorts by effort, so this order decides only between jobs of equal effort, and which of
// two jobs with the same output is named as the earlier one.
std::vector<job> all_jobs(const std::filesystem::path& project) {
    std::vector<job> jobs = picture_jobs(project / "assets/art");
    std::ranges::move(text_jobs(project / "assets/lang", project / "src"), std::back_inserter(jobs));
    std::ranges::move(sound_jobs(project / "assets/sound"), std::back_inserter(jobs));
    return jobs;
}

/// A terminal gets one line that counts up, a log a line for each tenth.
void show_progress(std::size_t done, std::size_t total) {
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    // `done` starts at 1, so the subtraction cannot wrap. With 40 jobs the tenth goes from 0 to 1
    // at the 4th, so a log gets lines for 1, 4, 8 and so on.
    if (terminal || done == 1 || done * 10 / total != (done - 1) * 10 / total) {
        // The carriage return lets the next count overwrite this one; the last count ends the
        // line.
        std::cout << "Baking assets: " << done << " of " << total << (terminal && done < total ? '\r' : '\n')
                  << std::flush;
    }
}

} // namespace
} // namespace quillmoor::bake

int main(int argc, char** argv) {
    using namespace quillmoor::bake;
    if (argc != 3) {
        std::cerr << "usage: quillmoor-bake PROJECT_FOLDER OUTPUT_FOLDER\n"
                     "Set QUILLMOOR_BAKE_CACHE to a folder to share results between checkouts.\n";
        return EXIT_FAILURE;
    }
    // The jobs are listed inside the `try` too, so a source that is refused at that point also
    // ends in a message and a failing exit status.
    try {
        const char* cache = std::getenv("QUILLMOOR_BAKE_CACHE");
        // An unset variable and an empty one both mean no cache.
        const oven assets{.folder = argv[2], .cache = cache != nullptr ? cache : "", .on_progress = show_progress};
        assets.bake(all_jobs(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
