/*
 * Checks that a pool runs each job exactly once for several numbers of workers, with one pool
 * reused for job counts from 0 to 196.
 */
#include "platform/render/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace quillmoor {
namespace {

TEST(worker_pool, runs_every_job_once_and_returns_only_when_all_have_run) {
    for (const unsigned workers : {0U, 1U, 3U}) {
        worker_pool pool{workers};
        for (std::size_t jobs = 0; jobs < 200; jobs += 7) {
            std::vector<std::atomic<int>> runs(jobs);
            // Relaxed counting is enough, as run's return is what must make the results visible.
            pool.run(jobs, [&](std::size_t index) { runs[index].fetch_add(1, std::memory_order_relaxed); });
            for (std::size_t index = 0; index < jobs; ++index) {
                ASSERT_EQ(runs[index].load(), 1) << "job " << index << " of " << jobs << " with " << workers;
            }
        }
    }
}

} // namespace
} // namespace quillmoor
