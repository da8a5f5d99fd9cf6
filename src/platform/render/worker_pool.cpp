/*
 * Shares numbered jobs between waiting threads and the caller of `run`, which works along and
 * returns when all are done. One lock guards the shared state, which describes a single run at a
 * time; the jobs themselves run outside it.
 */
#include "platform/render/worker_pool.h"

#include <algorithm>

namespace quillmoor {

worker_pool::worker_pool(unsigned workers) {
    threads.reserve(workers);
    for (unsigned each = 0; each < workers; ++each) {
        threads.emplace_back([this](const std::stop_token& stop) { serve(stop); });
    }
}

worker_pool& worker_pool::for_drawing() {
    constexpr unsigned most = 5;
    // Leaves one core to the caller: 4 cores give 3 workers, 16 give 5, and an unknown number
    // gives none.
    static worker_pool pool{std::min(most, std::max(std::thread::hardware_concurrency(), 1U) - 1)};
    return pool;
}

void worker_pool::run(std::size_t jobs, const std::function<void(std::size_t)>& each) {
    if (threads.empty() || jobs < 2) {
        for (std::size_t index = 0; index < jobs; ++index) {
            each(index);
        }
        return;
    }
    std::unique_lock hold{lock};
    job = &each;
    count = jobs;
    next = 0;
    finished = 0;
    ++round;
    woken.notify_all();
    take_part(hold);
    // Waiting for `inside` as well keeps `each` alive until the last worker has let go of it.
    all_done.wait(hold, [&] { return finished == count && inside == 0; });
    job = nullptr;
}

void worker_pool::serve(const std::stop_token& stop) {
    std::uint64_t seen = 0;
    std::unique_lock hold{lock};
    while (woken.wait(hold, stop, [&] { return round != seen; })) {
        seen = round;
        // A worker that wakes late may find the round already over.
        if (job != nullptr) {
            ++inside;
            take_part(hold);
            --inside;
            if (finished == count && inside == 0) {
                all_done.notify_one();
            }
        }
    }
}

// The lock must be held on entry, and is held again on return.
void worker_pool::take_part(std::unique_lock<std::mutex>& hold) {
    const std::function<void(std::size_t)>& each = *job;
    while (next < count) {
        const std::size_t index = next++;
        hold.unlock();
        each(index);
        hold.lock();
        ++finished;
    }
}

} // namespace quillmoor
