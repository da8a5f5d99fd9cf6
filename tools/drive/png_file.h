// Screenshots as PNG files.
#pragma once

#include "platform/render/image.h"

#include <filesystem>

namespace quillmoor {

/// Throws std::runtime_error if the file cannot be written.
void write_png(const std::filesystem::path& file, image drawn);

} // namespace quillmoor
