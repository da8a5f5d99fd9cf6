// A loop of music, decoded from its file on a thread of its own a fifth of a second ahead of the speaker. Decoding in
// batches that size costs a third of what it does a few milliseconds at a time, as the audio device asks for sound.
#pragma once

#include <vorbis/vorbisfile.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace quillmoor {

class music_stream {
public:
    static constexpr int channels = 2;
    static constexpr long sample_rate = 44100;

    /// Throws asset_error for a file that is not stereo Ogg Vorbis at the speaker's rate. Volume is 0..1.
    music_stream(const std::filesystem::path& file, double volume, int fade_in_frames);
    music_stream(const music_stream&) = delete;
    music_stream& operator=(const music_stream&) = delete;
    ~music_stream();

    /// Lays the next samples, left and right in turn, into `out`, and says how many came from the file. While the
    /// decoder is behind, as in the first milliseconds, the rest is silence.
    std::size_t play_into(std::span<std::int16_t> out);

private:
    void decode(const std::stop_token& stop);
    /// From the file, going round to its start at its end; false if it cannot.
    bool read_batch(std::vector<std::int16_t>& batch);

    OggVorbis_File file{};
    /// The volume, in fixed point.
    std::int32_t full_level;
    std::size_t fade_in;
    std::size_t frames_played = 0;

    std::mutex guard;
    std::condition_variable_any room;
    /// Decoded samples waiting for the speaker, in a ring.
    std::vector<std::int16_t> ready;
    std::size_t first = 0;
    std::size_t waiting = 0;

    // Last, so that it stops before what it uses is gone.
    std::jthread decoder;
};

} // namespace quillmoor
