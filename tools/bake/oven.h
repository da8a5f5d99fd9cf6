// Brings a folder of baked assets up to date with a list of jobs. Beside the outputs, `.stamps/` remembers the hash
// that each was made from.
#pragma once

#include "bake/job.h"

#include <cstddef>

namespace quillmoor::bake {

struct oven {
    std::filesystem::path folder;
    /// Where results are kept by hash, to be shared with other bakers, even those running now; empty for nowhere.
    std::filesystem::path cache;
    /// Called after each job that had to be done, by one thread at a time.
    std::function<void(std::size_t done, std::size_t total)> on_progress;

    /// Also removes what it baked earlier and no job makes any more.
    void bake(std::vector<job> jobs) const;
};

} // namespace quillmoor::bake
