/*
 * Builds one stereo mix from a recipe read line by line. A layer's line gives its starts, level
 * and pan, then a source, and after an arrow a chain of sox effects. The layer is rendered once,
 * brought to its level and added at each start. A line beginning with mix cuts and shapes the sum,
 * and must be the last line that is neither blank nor a comment.
 */
#include "bake/sounds/recipe.h"

#include "bake/sounds/studio.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

template <class Value>
Value next(std::istream& words, const std::string& what) {
    Value read{};
    if (!(words >> read)) {
        throw std::runtime_error(what + " is expected");
    }
    return read;
}

std::string rest_of(std::istream& words) {
    std::string rest;
    std::getline(words, rest);
    return rest;
}

/// A unit note lasts a tenth of a second.
wave played_on(const std::string& instrument, const std::string& notes) {
    // At 150 quarter notes a minute a quarter lasts 0.4 s, so the sixteenth set as the unit lasts
    // 0.1 s.
    const std::string header = "X:1\nM:none\nL:1/16\nQ:1/4=150\nK:C\n%%MIDI nobeataccents\n";
    return played(midi_of(header + instrument + "\n!ff!" + notes + '\n'));
}

wave source_of(std::istream& words) {
    const auto kind = next<std::string>(words, "a source");
    if (kind == "synth") {
        return synthesised(rest_of(words));
    }
    if (kind == "play" || kind == "drums") {
        // The number is read in a statement of its own, before rest_of takes the remaining words
        // as notes.
        const std::string program = "%%MIDI program " + std::to_string(next<int>(words, "a program number"));
        return played_on(kind == "drums" ? "%%MIDI channel 10\n" + program : program, rest_of(words));
    }
    throw std::runtime_error("there is no source called " + kind);
}

void add_layer(wave& mix, const std::string& line) {
    const std::size_t arrow = line.find("->");
    // Without an arrow the position is npos, and substr then takes the whole line.
    std::istringstream words(line.substr(0, arrow));
    std::istringstream starts(next<std::string>(words, "a start"));
    const auto decibels = next<double>(words, "a level");
    const auto pan = next<double>(words, "a pan");
    if (std::abs(pan) > 1) {
        throw std::runtime_error("a pan runs from -1 to 1");
    }

    wave layer = source_of(words);
    if (arrow != std::string::npos) {
        layer = shaped(layer, line.substr(arrow + 2));
    }
    // Silence at the front would make the layer sound later than its start.
    trim(layer);
    // Levels compare as the ear does, whatever the source; the mix is scaled to fit afterwards.
    amplify(layer, from_decibels(decibels - loudness(layer, frames_in(0.1))));
    // The starts are one word without spaces: "0,0.5" mixes at frames 0 and 22050. Only a comma
    // carries the loop on.
    for (bool more = true; more; more = starts.get() == ',') {
        const auto start = next<double>(starts, "a start");
        if (start < 0) {
            throw std::runtime_error("a start cannot be negative");
        }
        mix_into(mix, layer, frames_in(start), pan);
    }
}

void finish(wave& mix, std::istream& words) {
    const auto seconds = next<double>(words, "a length");
    if (seconds <= 0) {
        throw std::runtime_error("a length must be above 0");
    }
    // Padding first gives the chain room to ring out. The chain may change the length, hence the
    // second resize. A mix of 2 s has 88200 frames and fades over the last 17640.
    mix.resize(frames_in(seconds));
    mix = shaped(mix, rest_of(words));
    mix.resize(frames_in(seconds));
    fade_out(mix, mix.size() / 5);
    trim(mix);
}

} // namespace

wave effect_of(const std::string& recipe) {
    wave mix;
    bool finished = false;
    std::istringstream lines(recipe);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first.starts_with('#')) {
            continue;
        }
        try {
            // Each line sets this anew, so a layer after the mix fails the check below.
            finished = first == "mix";
            if (finished) {
                finish(mix, words);
            } else {
                add_layer(mix, line);
            }
        } catch (const std::exception& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
    if (!finished) {
        throw std::runtime_error("the last line must be the mix");
    }
    return mix;
}

} // namespace quillmoor::bake
