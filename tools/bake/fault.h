// What stops a bake: a source file, and what is wrong with it.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace quillmoor::bake {

class fault : public std::runtime_error {
public:
    fault(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason) {}
};

} // namespace quillmoor::bake
