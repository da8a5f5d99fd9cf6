/*
 * Runs abc2midi, fluidsynth, sox and oggenc, passing data through files in scratch folders. Waves
 * travel as headerless stereo floats, the same bytes as in memory, so each command has to be told
 * their format. Unexpected output from a program becomes an exception, except that abc2midi may
 * chat as long as no line begins with Error or Warning.
 */
#include "bake/sounds/studio.h"

#include "bake/files.h"
#include "bake/program.h"

#include <glib.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

using words = std::vector<std::string>;

void run_without_remark(const words& command, std::string_view expected = "") {
    if (const std::string remark = run_program(command); remark != expected) {
        throw std::runtime_error(command.front() + ": " + remark);
    }
}

wave read_wave(const fs::path& file) {
    const std::string bytes = read_file(file);
    // The division drops an incomplete frame at the end. A frame takes 8 bytes, so 80,000 bytes
    // give 10,000 frames.
    wave sound(bytes.size() / sizeof(frame));
    std::memcpy(sound.data(), bytes.data(), sound.size() * sizeof(frame));
    return sound;
}

/// Gives the words by which sox reads the file.
words write_wave(const fs::path& file, const wave& sound) {
    write_file(file, {reinterpret_cast<const char*>(sound.data()), sound.size() * sizeof(frame)});
    // Sox applies format options to the file named after them, so the file comes last.
    return {"-t", "f32", "-c", "2", "-r", std::to_string(sample_rate), file};
}

void run_sox(const words& input, const words& output, const std::string& chain) {
    // -R makes noise the same from one bake to the next.
    words command{"sox", "-R"};
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), output.begin(), output.end());
    // Splitting at white space means that quotes cannot hold an argument together. An empty chain
    // adds no effect, and sox only converts.
    std::istringstream effects(chain);
    for (std::string word; effects >> word;) {
        command.push_back(word);
    }
    run_without_remark(command);
}

wave from_sox(const words& input, const std::string& chain) {
    const scratch_folder scratch;
    // No rate is given for the output, so it keeps whatever rate the chain ends with.
    run_sox(input, {"-t", "f32", "-c", "2", scratch / "out"}, chain);
    return read_wave(scratch / "out");
}

} // namespace

fs::path soundfont() {
    const fs::path name = "sounds/sf3/MuseScore_General_Lite.sf3";
    // The list ends with a null pointer, and the first folder that has the soundfont wins.
    for (const char* const* folder = g_get_system_data_dirs(); *folder != nullptr; ++folder) {
        if (fs::exists(*folder / name)) {
            return *folder / name;
        }
    }
    throw std::runtime_error("the soundfont " + name.filename().string() + " is not installed");
}

std::string midi_of(const std::string& abc) {
    const scratch_folder scratch;
    write_file(scratch / "score.abc", abc);
    std::istringstream remarks(run_program({"abc2midi", scratch / "score.abc", "-o", scratch / "score.mid"}));
    for (std::string remark; std::getline(remarks, remark);) {
        if (remark.starts_with("Error") || remark.starts_with("Warning")) {
            throw std::runtime_error("abc2midi: " + remark);
        }
    }
    return read_file(scratch / "score.mid");
}

wave played(const std::string& midi) {
    const scratch_folder scratch;
    write_file(scratch / "score.mid", midi);
    // Loaded by a command, and never reset, the soundfont unpacks only the instruments that play. Otherwise it spends
    // two seconds on the piano first.
    std::ostringstream commands;
    // Streaming a path writes it in quotes, so a space in it does not split the argument.
    commands << "load " << soundfont() << " 0\n";
    write_file(scratch / "commands", commands.str());
    run_without_remark({"fluidsynth", "-niq", "--load-config=" + (scratch / "commands").string(), "--reverb=0",
                        "--chorus=0", "--sample-rate=" + std::to_string(sample_rate), "--audio-file-type=raw",
                        "--audio-file-format=float", "-osynth.default-soundfont=", "-osynth.dynamic-sample-loading=1",
                        "-osynth.lock-memory=0", "-oplayer.reset-synth=0", "-F", scratch / "out",
                        scratch / "score.mid"},
                       "loaded SoundFont has ID 1\n");
    return read_wave(scratch / "out");
}

wave synthesised(const std::string& arguments) {
    // The input is sox's null file, in mono, and both output channels get the same signal at half
    // amplitude.
    return from_sox({"-c", "1", "-r", std::to_string(sample_rate), "-n"}, "synth " + arguments + " vol 0.5");
}

wave shaped(wave sound, const std::string& chain) {
    const float highest = peak(sound);
    // An empty or silent wave has a peak of 0, by which the next step would divide.
    if (highest == 0) {
        throw std::runtime_error("nothing is heard");
    }
    // A peak of 0.5 gets a gain of 0.1 / 0.5 = 0.2. The level that came in is lost, so callers set
    // their own afterwards.
    amplify(sound, from_decibels(-20) / highest);
    const scratch_folder scratch;
    // The closing rate effect undoes any change of rate in the chain, as read_wave takes every
    // file to be at sample_rate.
    return from_sox(write_wave(scratch / "in", sound), chain + " rate " + std::to_string(sample_rate));
}

std::string ogg_of(const wave& sound) {
    const scratch_folder scratch;
    run_sox(write_wave(scratch / "in", sound), {"-b", "16", scratch / "in.wav"}, "");
    // Oggenc would otherwise pick a random serial number, and the same sound would give different
    // bytes.
    run_without_remark({"oggenc", "--quiet", "--quality=3", "--serial=1", "-o", scratch / "out", scratch / "in.wav"});
    return read_file(scratch / "out");
}

} // namespace quillmoor::bake
