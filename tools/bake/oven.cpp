/*
 * Compares each job's hash with the stamp beside its output and bakes only where they differ or a
 * file is missing. Clashing outputs are refused before anything is deleted; then leftovers go,
 * current jobs are dropped, and the rest run in parallel. With a cache, a result is looked up by
 * hash under a file lock before it is made. The stamp is written after its output, so a matching
 * stamp means that the output was finished.
 */
#include "bake/oven.h"

#include "bake/fault.h"
#include "bake/files.h"
#include "bake/parallel.h"

#include <sys/file.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>

namespace quillmoor::bake {
namespace {

std::string make(const job& wanted) {
    try {
        return wanted.make();
    } catch (const std::exception& error) {
        // The message names the source, then the output, then the reason, since one source may
        // have several outputs.
        throw fault(wanted.source, wanted.output.filename().string() + ": " + error.what());
    }
}

std::string fetch_or_make(const job& wanted, const fs::path& cache) {
    // A baker that finds another at work on the same job waits for its result.
    fs::create_directories(cache);
    const fs::path lock_file = cache / (wanted.hash + ".lock");
    // The `e` closes the file in any program that a job starts, which could otherwise hold the
    // lock on. Closing it here releases the lock, on a throw as well.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock(std::fopen(lock_file.c_str(), "we"), std::fclose);
    if (!lock || flock(fileno(lock.get()), LOCK_EX) != 0) {
        throw fault(lock_file, "cannot be locked");
    }

    const fs::path kept = cache / wanted.hash;
    // Looked for only once the lock is held, so that a baker that had to wait finds what the other
    // has just stored.
    if (fs::exists(kept)) {
        return read_file(kept);
    }
    std::string bytes = make(wanted);
    write_file(kept, bytes);
    return bytes;
}

/// Each output with its source.
std::map<fs::path, fs::path> distinct_outputs(const std::vector<job>& jobs) {
    std::map<fs::path, fs::path> outputs;
    for (const job& each : jobs) {
        // `emplace` leaves an earlier entry alone, so `other` still has the first source for the
        // message.
        if (const auto [other, added] = outputs.emplace(each.output, each.source); !added) {
            throw fault(each.source, each.output.stem().string() + " is also in " + other->second.string());
        }
    }
    return outputs;
}

} // namespace

void oven::bake(std::vector<job> jobs) const {
    const fs::path stamps = folder / ".stamps";
    const auto outputs = distinct_outputs(jobs);
    // The list is complete before the loop starts, so removing files does not disturb it. A stamp
    // `.stamps/a/b` stands for the output `a/b`; files without a stamp are left alone.
    for (const fs::path& stamp : files_under(stamps)) {
        if (const fs::path output = stamp.lexically_relative(stamps); !outputs.contains(output)) {
            fs::remove(folder / output);
            fs::remove(stamp);
        }
    }

    std::erase_if(jobs, [&](const job& each) {
        const fs::path stamp = stamps / each.output;
        return fs::exists(folder / each.output) && fs::exists(stamp) && read_file(stamp) == each.hash;
    });
    std::ranges::stable_sort(jobs, std::greater{}, &job::effort);

    std::mutex reporting;
    std::size_t done = 0;
    in_parallel(jobs.size(), [&](std::size_t index) {
        const job& each = jobs[index];
        const std::string bytes = cache.empty() ? make(each) : fetch_or_make(each, cache);
        // An interrupted bake must not leave the old stamp on the new file.
        fs::remove(stamps / each.output);
        write_file(folder / each.output, bytes);
        write_file(stamps / each.output, each.hash);
        if (on_progress) {
            // Counting under the same lock as the call makes the numbers arrive in order.
            const std::scoped_lock guard(reporting);
            on_progress(++done, jobs.size());
        }
    });
}

} // namespace quillmoor::bake
