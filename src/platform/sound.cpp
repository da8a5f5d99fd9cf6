/*
 * Builds the path of a sound's Ogg file from its bare name, and checks the disk on every call.
 */
#include "platform/sound.h"

#include "platform/asset_error.h"

#include <string>

namespace quillmoor {

std::filesystem::path sound_file(const std::filesystem::path& folder, std::string_view name) {
    std::filesystem::path file = folder / (std::string{name} + ".ogg");
    if (!exists(file)) {
        throw asset_error(file);
    }
    return file;
}

} // namespace quillmoor
