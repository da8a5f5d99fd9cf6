// Named records in a folder, each the file NAME.json. A writer thread puts them on disk so that the game never waits
// for it, and in such a way that a crash or a full disk leaves either the old record or the new one, whole.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quillmoor {

class local_store {
public:
    /// Makes the folder if need be and takes it for this process. Throws std::runtime_error, with a line for the
    /// player, when that fails or another copy of the game has it.
    explicit local_store(const std::filesystem::path& folder);
    /// Finishes the pending writes.
    ~local_store();
    local_store(const local_store&) = delete;
    local_store& operator=(const local_store&) = delete;

    /// The record as it is on disk once pending writes are done; nothing if there is none. Throws std::runtime_error if
    /// there is one that cannot be read.
    std::optional<std::string> read(const std::string& name);
    /// Hands the bytes to the writer and returns. Of several flushes that wait, only the last is written. A write that
    /// fails is reported once on stderr and tried again at the next flush.
    void flush(const std::string& name, std::string bytes);
    /// Returns when every flush so far is on disk or has failed.
    void wait();
    /// Moves a record to a file name not yet in use, and returns that. If it cannot be moved, returns nothing and
    /// refuses to write over it until it can.
    std::optional<std::filesystem::path> set_aside(const std::string& name);

private:
    class writer;
    std::unique_ptr<writer> disk;
};

} // namespace quillmoor
