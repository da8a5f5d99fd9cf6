/*
 * Threads draw indexes from one shared counter until it reaches `count`, so a slow piece of work
 * holds up only its own thread. The calling thread takes part as well.
 */
#include "bake/parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <vector>

namespace quillmoor::bake {

void in_parallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    const auto take_turns = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) {
                work(index);
            }
        } catch (...) {
            // The other threads finish what they are at and then draw an index past the end.
            next = count;
            throw;
        }
    };

    // The core count may be given as 0; the caller then does everything alone.
    const std::size_t threads = std::min<std::size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::future<void>> others;
    for (std::size_t started = 1; started < threads; ++started) {
        others.push_back(std::async(std::launch::async, take_turns));
    }
    // If this throws, the futures' destructors still wait for the helpers, which use the locals
    // here.
    take_turns();
    for (auto& other : others) {
        other.get();
    }
}

} // namespace quillmoor::bake
