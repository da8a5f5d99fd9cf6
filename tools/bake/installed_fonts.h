// Finds the system's fonts by name, wherever it keeps them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quillmoor::bake {

struct font_face {
    std::filesystem::path file;
    /// Its place in a file that holds several.
    int index = 0;
};

std::optional<font_face> find_face(const std::string& postscript_name);
bool family_is_installed(const std::string& family);

} // namespace quillmoor::bake
