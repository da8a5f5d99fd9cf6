/*
 * Does the arithmetic on stereo frames for mixing, trimming, looping and levelling. Levelling
 * joins most of the pieces: loudness measures through two weighting filters, amplify closes the
 * gap, and limit ducks the peaks that then stand too high. Both channels of a frame share one
 * gain, so the stereo image holds still.
 */
#include "bake/sounds/wave.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

struct biquad {
    std::array<double, 3> feed;
    std::array<double, 2> back;
    std::array<double, 2> held{};

    double operator()(double in) {
        const double out = feed[0] * in + held[0];
        // The braces are evaluated in full before the assignment, so both new values are worked
        // out from the old ones.
        held = {feed[1] * in - back[0] * out + held[1], feed[2] * in - back[1] * out};
        return out;
    }
};

// The ear's weighting of ITU-R BS.1770, at our sample rate.
constexpr biquad treble_lift{.feed = {1.53084123, -2.65098000, 1.16907908}, .back = {-1.66365511, 0.71259543}};
constexpr biquad bass_cut{.feed = {1, -2, 1}, .back = {-1.98916967, 0.98919904}};
constexpr double lufs_offset = -0.691;

float height(const frame& both) {
    return std::max(std::abs(both[0]), std::abs(both[1]));
}

void scale(frame& both, double gain) {
    for (float& sample : both) {
        sample = static_cast<float>(sample * gain);
    }
}

void limit(wave& sound, double ceiling) {
    // The gain may fall from 1 to 0 in 4 ms, about 176 frames, and needs 80 ms, or 3528 frames, to
    // climb back.
    constexpr double attack_step = 1 / (0.004 * sample_rate);
    constexpr double release_step = 1 / (0.08 * sample_rate);

    const std::size_t size = sound.size();
    std::vector<double> gains(size);
    // A frame below the ceiling keeps a gain of 1. With a ceiling of 0.24, a height of 0.48 gets
    // 0.5.
    std::ranges::transform(sound, gains.begin(),
                           [&](const frame& both) { return ceiling / std::max<double>(ceiling, height(both)); });
    // Twice round in each direction, so that the gain runs smoothly across a loop's seam.
    for (std::size_t at = 1; at < 2 * size; ++at) {
        // Going forwards limits how fast the gain recovers after a peak; going backwards makes it
        // start to fall ahead of one. Both only lower gains, so the ceiling still holds.
        gains[at % size] = std::min(gains[at % size], gains[(at - 1) % size] + release_step);
    }
    for (std::size_t at = 2 * size - 1; at > 0; --at) {
        gains[(at - 1) % size] = std::min(gains[(at - 1) % size], gains[at % size] + attack_step);
    }
    for (std::size_t at = 0; at < size; ++at) {
        scale(sound[at], gains[at]);
    }
}

} // namespace

std::size_t frames_in(double seconds) {
    // A negative time would wrap round to a huge count, so callers must refuse it first.
    return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

double from_decibels(double decibels) {
    return std::pow(10, decibels / 20);
}

float peak(const wave& sound) {
    float highest = 0;
    for (const frame& both : sound) {
        highest = std::max(highest, height(both));
    }
    return highest;
}

double loudness(const wave& sound, std::size_t window) {
    std::vector<double> energy(sound.size());
    for (const std::size_t side : {0U, 1U}) {
        // The filters remember earlier samples, so each channel starts with fresh copies.
        biquad lift = treble_lift;
        biquad cut = bass_cut;
        for (std::size_t at = 0; at < sound.size(); ++at) {
            const double weighted = cut(lift(sound[at][side]));
            energy[at] += weighted * weighted;
        }
    }
    double sum = 0;
    double greatest = 0;
    for (std::size_t at = 0; at < energy.size(); ++at) {
        // A running sum: the newest frame enters as the one a window ago leaves. The division
        // below is by the whole window, so a sound half as long reads 3 dB lower than it would
        // over its own length. Silence gives minus infinity.
        sum += energy[at] - (at >= window ? energy[at - window] : 0);
        greatest = std::max(greatest, sum);
    }
    return lufs_offset + 10 * std::log10(greatest / static_cast<double>(window));
}

void amplify(wave& sound, double gain) {
    for (frame& both : sound) {
        scale(both, gain);
    }
}

void mix_into(wave& mix, const wave& layer, std::size_t start, double pan) {
    // The squares of the two gains add up to 2 at any pan, which keeps the power even: 1 and 1 in
    // the centre, 0 and 1.41 at the far right.
    const auto left = static_cast<float>(std::sqrt(1 - pan));
    const auto right = static_cast<float>(std::sqrt(1 + pan));
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t at = 0; at < layer.size(); ++at) {
        mix[start + at][0] += layer[at][0] * left;
        mix[start + at][1] += layer[at][1] * right;
    }
}

void trim(wave& sound) {
    // For a peak of 0.5 the threshold is about 0.002. The floor of -100 dB makes a nearly silent
    // sound count as nothing.
    const double faint = std::max(peak(sound) * from_decibels(-48), from_decibels(-100));
    const auto audible = [&](const frame& both) { return height(both) > faint; };
    sound.erase(sound.begin(), std::ranges::find_if(sound, audible));
    // The base of the reverse iterator lies just past the last audible frame.
    sound.erase(std::find_if(sound.rbegin(), sound.rend(), audible).base(), sound.end());
    if (sound.empty()) {
        throw std::runtime_error("nothing is heard");
    }
}

void fade_out(wave& sound, std::size_t frames) {
    for (std::size_t left = 0; left < std::min(frames, sound.size()); ++left) {
        // Counts back from the end: over 4 frames the gains are 0.75, 0.5, 0.25 and 0.
        scale(sound[sound.size() - 1 - left], static_cast<double>(left) / static_cast<double>(frames));
    }
}

wave folded(const wave& sound, std::size_t length) {
    wave loop(length);
    for (std::size_t at = 0; at < sound.size(); ++at) {
        // With a length of 100, frame 130 is added to frame 30. The length must be above 0.
        loop[at % length][0] += sound[at][0];
        loop[at % length][1] += sound[at][1];
    }
    return loop;
}

void set_level(wave& sound, const level& wanted) {
    // Ducking the peaks costs some loudness, which the next round makes up.
    for (int round = 0; round < 3; ++round) {
        amplify(sound, from_decibels(wanted.loudness - loudness(sound, wanted.window)));
        // Limiting comes last in each round, so the ceiling holds even where the loudness falls
        // short.
        limit(sound, wanted.ceiling);
    }
}

} // namespace quillmoor::bake
