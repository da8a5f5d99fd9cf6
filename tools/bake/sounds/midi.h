// How long a MIDI file plays, which is where its loop must close.
#pragma once

#include <string_view>

namespace quillmoor::bake {

/// To the nearest quaver. Throws if the tempo changes.
double seconds_of_midi(std::string_view bytes);

} // namespace quillmoor::bake
