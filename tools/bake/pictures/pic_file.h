// Renders a picture into the `.pic` file that the game loads; tools/bake/README.md gives the format.
#pragma once

#include "bake/pictures/picture.h"

namespace quillmoor::bake {

std::string bake_picture(const picture& source);

/// The picture at rest as a square PNG, for the desktop.
std::string bake_icon(const picture& source, int side);

} // namespace quillmoor::bake
