// The programs that make, shape and encode sound. They report many a failure with a remark and an exit status of 0, so
// here every remark is thrown.
#pragma once

#include "bake/sounds/wave.h"

#include <filesystem>
#include <string>

namespace quillmoor::bake {

/// Throws if it is not installed.
std::filesystem::path soundfont();

std::string midi_of(const std::string& abc);

/// On the soundfont, without reverberation.
wave played(const std::string& midi);

/// `arguments` are those of sox's `synth`.
wave synthesised(const std::string& arguments);

/// Through a chain of sox effects, which gets the sound with its peak at -20 dB.
wave shaped(wave sound, const std::string& chain);

std::string ogg_of(const wave& sound);

} // namespace quillmoor::bake
