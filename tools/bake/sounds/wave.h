// Sound in memory, and the arithmetic of mixing it and setting its level.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace quillmoor::bake {

constexpr int sample_rate = 44100;

/// Left and right; full scale is 1.
using frame = std::array<float, 2>;
using wave = std::vector<frame>;

std::size_t frames_in(double seconds);
double from_decibels(double decibels);

float peak(const wave& sound);

/// In LUFS, ungated, of the loudest stretch of `window` frames.
double loudness(const wave& sound, std::size_t window);

void amplify(wave& sound, double gain);

/// `pan` runs from -1, left, to 1. The mix grows to hold the layer.
void mix_into(wave& mix, const wave& layer, std::size_t start, double pan);

/// Cuts whatever is too faint to hear from both ends. Throws if that is everything.
void trim(wave& sound);

void fade_out(wave& sound, std::size_t frames);

/// Lays what rings on beyond `length` over the start, where it is heard when the loop comes round.
wave folded(const wave& sound, std::size_t length);

struct level {
    double loudness = 0;
    std::size_t window = 0;
    double ceiling = 1;
};

/// Brings a sound to the loudness, ducking those peaks that would pass the ceiling. A loop stays seamless.
void set_level(wave& sound, const level& wanted);

} // namespace quillmoor::bake
