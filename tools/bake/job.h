// One baked file and how to make it. Each kind of asset lists its jobs, and the oven runs those that are out of date.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor::bake {

struct job {
    /// Relative to the folder of baked assets.
    std::filesystem::path output;
    /// The file to blame when `make` throws.
    std::filesystem::path source;
    /// The `digest` of everything that the output depends on.
    std::string hash;
    /// Roughly in seconds. The longest jobs start first, so that none is left running alone at the end.
    double effort = 0;
    /// Gives the output's bytes; runs on any thread.
    std::function<std::string()> make;
};

std::string digest(const std::vector<std::string_view>& inputs);

} // namespace quillmoor::bake
