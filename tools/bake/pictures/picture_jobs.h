// A job for each picture of each sheet, and one for the desktop's icon.
#pragma once

#include "bake/job.h"

namespace quillmoor::bake {

std::vector<job> picture_jobs(const std::filesystem::path& art_folder);

} // namespace quillmoor::bake
