// A few threads that wait for work, so that a large redraw uses more than one core.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

namespace quillmoor {

class worker_pool {
public:
    /// With no workers, everything runs on the calling thread.
    explicit worker_pool(unsigned workers);
    worker_pool(const worker_pool&) = delete;
    worker_pool& operator=(const worker_pool&) = delete;
    /// The threads are stopped and joined first, being the last member: a stop wakes a waiting worker.
    ~worker_pool() = default;

    /// One for all drawing, with a worker for each spare core, up to five.
    static worker_pool& for_drawing();

    /// Runs each(0) .. each(jobs - 1), once apiece, on this thread and the workers, and returns when all have run. The
    /// jobs must not touch what another of them touches.
    void run(std::size_t jobs, const std::function<void(std::size_t)>& each);

private:
    void serve(const std::stop_token& stop);
    /// Takes jobs of the current round until none is left, and counts those it ran. Holds the lock between them.
    void take_part(std::unique_lock<std::mutex>& hold);

    std::mutex lock;
    std::condition_variable_any woken;
    std::condition_variable all_done;
    // What follows is guarded by the lock. A round is open while it has a job.
    const std::function<void(std::size_t)>* job = nullptr;
    std::size_t count = 0;
    std::size_t next = 0;
    std::size_t finished = 0;
    /// Workers inside the current round; a round closes only when none is.
    unsigned inside = 0;
    std::uint64_t round = 0;

    std::vector<std::jthread> threads;
};

} // namespace quillmoor
