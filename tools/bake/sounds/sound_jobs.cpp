/*
 * Lists a job for each .abc score and .effect recipe in the folder. A score becomes MIDI, then a
 * wave whose tail is folded into a seamless loop; a recipe is mixed by effect_of. Both are then
 * brought to a set loudness and encoded.
 */
#include "bake/sounds/sound_jobs.h"

#include "bake/files.h"
#include "bake/sounds/midi.h"
#include "bake/sounds/recipe.h"
#include "bake/sounds/studio.h"

#include <sstream>

namespace quillmoor::bake {
namespace {

/// Change this whenever the same source would bake differently.
constexpr std::string_view edition = "sounds 1";

// Music and two effects at full volume stay below full scale, with room for the encoder's overshoot.
constexpr double music_ceiling = 0.24;
// Together 0.24 + 2 × 0.31 = 0.86 of full scale.
constexpr double effect_ceiling = 0.31;

constexpr double music_loudness = -24;
constexpr double effect_loudness = -18;
constexpr double effect_window_seconds = 0.2;

/// The effects of all the score's `%%sox` lines.
std::string chain_of(const std::string& score) {
    constexpr std::string_view directive = "%%sox";
    std::string chain;
    std::istringstream lines(score);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(directive)) {
            // The space after the directive stays, so the effects of two lines do not run
            // together.
            chain += line.substr(directive.size());
        }
    }
    return chain;
}

std::string bake_music(const std::string& score) {
    const std::string midi = midi_of(score);
    // The padding lets the reverberation ring out.
    const wave once = shaped(played(midi), "pad 0 5" + chain_of(score));
    // The loop's length comes from the score and not from the audio, which is longer by its
    // padding.
    wave loop = folded(once, frames_in(seconds_of_midi(midi)));
    // With the whole loop as its window, the loudness is an average, where an effect is judged by
    // its loudest 0.2 s.
    set_level(loop, {.loudness = music_loudness, .window = loop.size(), .ceiling = music_ceiling});
    return ogg_of(loop);
}

std::string bake_effect(const std::string& recipe) {
    wave effect = effect_of(recipe);
    set_level(effect,
              {.loudness = effect_loudness, .window = frames_in(effect_window_seconds), .ceiling = effect_ceiling});
    return ogg_of(effect);
}

} // namespace

std::vector<job> sound_jobs(const fs::path& sound_folder) {
    // The soundfont shapes what is played, so its size goes into each hash.
    const std::string soundfont_edition = std::to_string(fs::file_size(soundfont()));
    std::vector<job> jobs;
    for (const fs::path& file : files_under(sound_folder)) {
        const bool music = file.extension() == ".abc";
        if (music || file.extension() == ".effect") {
            const std::string text = read_file(file);
            // The closure holds its own copy of the text, as it can run after this loop has ended.
            jobs.push_back({.output = "sounds" / file.filename().replace_extension(".ogg"),
                            .source = file,
                            .hash = digest({edition, soundfont_edition, text}),
                            .effort = music ? 6.0 : 1.0,
                            .make = [music, text] { return music ? bake_music(text) : bake_effect(text); }});
        }
    }
    return jobs;
}

} // namespace quillmoor::bake
