// Where the assets lie, and where the player's save is kept.
#pragma once

#include <filesystem>

namespace quillmoor {

/// Beside the program when it is built, under share/ when it is installed.
std::filesystem::path asset_folder();
std::filesystem::path user_data_folder();

} // namespace quillmoor
