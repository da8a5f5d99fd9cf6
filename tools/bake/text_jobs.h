// What the game needs to write: its language files, and its fonts cut down to the characters in use.
#pragma once

#include "bake/job.h"

namespace quillmoor::bake {

/// The characters in use are those of the language files and of the game's code.
std::vector<job> text_jobs(const std::filesystem::path& language_folder, const std::filesystem::path& code_folder);

} // namespace quillmoor::bake
