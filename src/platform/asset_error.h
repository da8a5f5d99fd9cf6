// The game cannot go on without its assets; this says which one failed it, in one line.
#pragma once

#include <filesystem>
#include <stdexcept>

namespace quillmoor {

class asset_error : public std::runtime_error {
public:
    explicit asset_error(const std::filesystem::path& file)
        : std::runtime_error((std::filesystem::exists(file) ? "damaged asset: " : "missing asset: ") + file.string()) {}
};

} // namespace quillmoor
