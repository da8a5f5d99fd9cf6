// Sounds by name, and the channels that remember the last one started so that it can be stopped.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace quillmoor {

class speaker {
public:
    /// Names one playing of a sound; 0 is none.
    using playback = std::uint64_t;

    virtual ~speaker() = default;

    /// The volume is 0..1. Only one sound loops at a time: a new loop ends the one before.
    virtual playback play(std::string_view name, double volume, bool loop) = 0;
    /// Does nothing if it has ended.
    virtual void stop(playback playing) = 0;
};

/// Throws `asset_error` if the folder has no such sound.
std::filesystem::path sound_file(const std::filesystem::path& folder, std::string_view name);

class sound_channel {
public:
    explicit sound_channel(speaker& device) : output(device) {}

    /// The sound before plays on to its end, but can no longer be stopped.
    void play(std::string_view name, double volume) { latest = output.play(name, volume, false); }
    void loop(std::string_view name, double volume) { latest = output.play(name, volume, true); }
    void stop() { output.stop(latest); }

private:
    speaker& output;
    speaker::playback latest = 0;
};

} // namespace quillmoor
