// Mixes an effect from its recipe, whose format is described in assets/sound/README.md.
#pragma once

#include "bake/sounds/wave.h"

#include <string>

namespace quillmoor::bake {

/// Starts at once and dies away to nothing, at no particular level. What is thrown names the line at fault.
wave effect_of(const std::string& recipe);

} // namespace quillmoor::bake
