/*
 * Keeps each named record in a file of its own, written by one background thread. A flush only
 * queues bytes under a mutex; the thread takes records from the front of the queue and writes them
 * with the mutex released. Reading, waiting and setting aside first wait until the queue is empty
 * and no write is under way. A record whose write failed is parked, and goes back into the queue
 * at the next flush or at destruction.
 */
#include "platform/local_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <iostream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace quillmoor {
namespace {

namespace fs = std::filesystem;

/// Throws for a system call that has failed.
template <class Result>
Result checked(Result outcome, const char* doing) {
    if (outcome < 0) {
        throw std::system_error(errno, std::generic_category(), doing);
    }
    return outcome;
}

// Owns one descriptor. It cannot be copied, since two owners would close the same number twice; -1
// marks one that close() has already given up.
class open_file {
public:
    open_file(const fs::path& path, int flags)
        : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666), "opening")) {}
    ~open_file() {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
    }
    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;

    std::string read_all() const {
        std::string bytes;
        std::array<char, 16384> block{};
        // A count of 0 is the end of the file and ends the loop; a negative one throws.
        while (const ssize_t count = checked(::read(descriptor, block.data(), block.size()), "reading")) {
            bytes.append(block.data(), static_cast<std::size_t>(count));
        }
        return bytes;
    }

    void write_all(std::string_view bytes) const {
        // A write may take fewer bytes than it is offered. If 4096 of 10000 are taken, the next
        // round offers the remaining 5904.
        while (!bytes.empty()) {
            bytes.remove_prefix(
                static_cast<std::size_t>(checked(::write(descriptor, bytes.data(), bytes.size()), "writing")));
        }
    }

    void sync() const { checked(::fsync(descriptor), "syncing"); }
    /// Some file systems report a failed write only now.
    void close() { checked(::close(std::exchange(descriptor, -1)), "closing"); }
    /// False only when someone else holds the lock; a file system without locks must not keep the player out.
    bool try_lock() const { return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

private:
    int descriptor;
};

open_file make_folder(const fs::path& path) {
    try {
        fs::create_directories(path);
        return {path, O_RDONLY | O_DIRECTORY};
    } catch (const std::system_error& error) {
        throw std::runtime_error("cannot use the save folder " + path.string() + ": " + error.code().message());
    }
}

std::optional<std::string> read_file(const fs::path& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    if (!fs::is_regular_file(path)) {
        throw std::runtime_error("it is not an ordinary file");
    }
    return open_file{path, O_RDONLY}.read_all();
}

bool holds(const fs::path& path, const std::string& bytes) {
    std::error_code unreadable;
    // For a missing file file_size gives the largest possible value, which no string's size
    // equals, so the file counts as different. Comparing sizes first also spares most needless
    // reads.
    return fs::file_size(path, unreadable) == bytes.size() && read_file(path) == bytes;
}

/// Signals belong to the game's thread; and with them blocked, a quota makes a write fail instead of ending the
/// process.
void block_signals() {
    sigset_t all{};
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

} // namespace

class local_store::writer {
public:
    explicit writer(const fs::path& location) : path(location), folder(make_folder(location)) {
        if (!folder.try_lock()) {
            throw std::runtime_error("another copy of the game is already running on the save in " + path.string());
        }
        // Started only once the lock is held, so a second process throws before it can write
        // anything.
        thread = std::thread{&writer::run, this};
    }

    ~writer() {
        {
            const std::lock_guard lock{mutex};
            // Gives failed records one last try. The thread leaves only when the queue is empty,
            // so these and all other waiting records are attempted before join returns.
            retry_failed();
            stopping = true;
        }
        changed.notify_all();
        thread.join();
    }

    writer(const writer&) = delete;
    writer& operator=(const writer&) = delete;

    fs::path file_of(const std::string& name) const { return path / (name + ".json"); }

    void enqueue(std::string name, std::string bytes) {
        {
            const std::lock_guard lock{mutex};
            retry_failed();
            // Keeps at most one entry for each name, including an older version that retry_failed
            // has just put back. With a, b waiting, a new flush of a leaves b, a.
            std::erase_if(pending, [&](const record& older) { return older.name == name; });
            pending.push_back({.name = std::move(name), .bytes = std::move(bytes)});
        }
        changed.notify_all();
    }

    /// The writer stays idle for as long as the lock is held.
    std::unique_lock<std::mutex> wait_until_idle() {
        std::unique_lock lock{mutex};
        // The record being written has already left the queue, so an empty queue alone would not
        // mean that the disk is at rest.
        changed.wait(lock, [this] { return pending.empty() && !busy; });
        return lock;
    }

    std::optional<fs::path> set_aside(const std::string& name) {
        const auto idle = wait_until_idle();
        try {
            return move_away(name);
        } catch (const std::system_error&) {
            // From now on try_write must move the old file away before it may write this name. If
            // there was no file to move, the next write finds none and drops the duty.
            still_to_move.insert(name);
            return std::nullopt;
        }
    }

private:
    struct record {
        std::string name;
        std::string bytes;
    };

    bool is_pending(const std::string& name) {
        return std::ranges::find(pending, name, &record::name) != pending.end();
    }

    // Call with the mutex held. Bytes already waiting under the same name are newer, so the failed
    // ones are dropped.
    void retry_failed() {
        for (record& again : failed) {
            if (!is_pending(again.name)) {
                pending.push_back(std::move(again));
            }
        }
        failed.clear();
    }

    void run() {
        block_signals();
        std::unique_lock lock{mutex};
        while (true) {
            changed.wait(lock, [this] { return stopping || !pending.empty(); });
            // An empty queue here means that stopping is set; while records remain, stopping does
            // not end the loop.
            if (pending.empty()) {
                return;
            }
            record next = std::move(pending.front());
            pending.pop_front();
            busy = true;
            lock.unlock();
            const bool written = try_write(next);
            lock.lock();
            busy = false;
            // Newer bytes that are already waiting make these obsolete.
            if (!written && !is_pending(next.name)) {
                // Parked rather than queued again, so that a full disk does not keep the thread
                // trying without pause.
                failed.push_back(std::move(next));
            }
            changed.notify_all();
        }
    }

    bool try_write(const record& next) {
        const fs::path file = file_of(next.name);
        const fs::path temporary = fs::path{file} += ".tmp";
        try {
            // If the move throws, the name stays in still_to_move and the old file is left
            // untouched.
            if (still_to_move.contains(next.name) && fs::exists(file)) {
                move_away(next.name);
            }
            still_to_move.erase(next.name);
            // After a failure the bytes may be in place without having been synced.
            if (failing.contains(next.name) || !holds(file, next.bytes)) {
                replace(file, temporary, next.bytes);
            }
            failing.erase(next.name);
            return true;
        } catch (const std::runtime_error& error) {
            ::unlink(temporary.c_str());
            // Only the first failure in a row inserts the name and is reported; a success erases
            // it, so a later failure is reported anew.
            if (failing.insert(next.name).second) {
                std::cerr << "quillmoor: cannot write " + file.string() + " (" + error.what() + "); will try again\n";
            }
            return false;
        }
    }

    // The order matters: the bytes are synced before the rename, so the record's name never leads
    // to half-written contents, and the folder is synced after it so that the rename itself lasts.
    // A crash before the rename leaves the old record in place, and O_TRUNC clears any leftover
    // temporary.
    void replace(const fs::path& file, const fs::path& temporary, std::string_view bytes) const {
        open_file out{temporary, O_WRONLY | O_CREAT | O_TRUNC};
        out.write_all(bytes);
        out.sync();
        out.close();
        fs::rename(temporary, file);
        folder.sync();
    }

    fs::path move_away(const std::string& name) const {
        for (int attempt = 1;; ++attempt) {
            fs::path target = file_of(name + "-damaged-" + std::to_string(attempt));
            // Looks at the link itself, so even a dangling one counts as taken; rename would
            // replace it. If save-damaged-1.json exists, save goes to save-damaged-2.json.
            if (!fs::exists(fs::symlink_status(target))) {
                fs::rename(file_of(name), target);
                folder.sync();
                return target;
            }
        }
    }

    fs::path path;
    /// Held open for its lock, and to sync renames.
    open_file folder;

    // Guards the two queues and the two flags below.
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<record> pending;
    std::deque<record> failed;
    bool busy = false;
    bool stopping = false;

    // These two belong to the writer thread while it is busy.
    std::set<std::string> failing;
    std::set<std::string> still_to_move;

    std::thread thread;
};

local_store::local_store(const fs::path& folder) : disk(std::make_unique<writer>(folder)) {}

// Defined here because unique_ptr needs the complete writer to destroy it, and the header only
// declares that class.
local_store::~local_store() = default;

std::optional<std::string> local_store::read(const std::string& name) {
    wait();
    return read_file(disk->file_of(name));
}

void local_store::flush(const std::string& name, std::string bytes) {
    disk->enqueue(name, std::move(bytes));
}

void local_store::wait() {
    disk->wait_until_idle();
}

std::optional<fs::path> local_store::set_aside(const std::string& name) {
    return disk->set_aside(name);
}

} // namespace quillmoor
