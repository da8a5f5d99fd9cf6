// The game's music and effects: one Ogg Vorbis file for each score and each recipe.
#pragma once

#include "bake/job.h"

namespace quillmoor::bake {

std::vector<job> sound_jobs(const std::filesystem::path& sound_folder);

} // namespace quillmoor::bake
