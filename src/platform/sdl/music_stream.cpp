/*
 * Passes decoded music from a thread that reads the file to whoever calls play_into, through a
 * ring of samples. The thread reads a batch without the lock, then waits for room and copies it in
 * under the lock. play_into takes samples out, applies volume and fade, and wakes the thread once
 * a batch fits again. The file belongs to the thread while it runs.
 */
#include "platform/sdl/music_stream.h"

#include "platform/asset_error.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace quillmoor {

namespace {

constexpr std::size_t batch_frames = 8192;
constexpr std::size_t batches_ahead = 4;
constexpr std::size_t batch_samples = batch_frames * music_stream::channels;
constexpr std::size_t ring_samples = batch_samples * batches_ahead;
// Levels are in fixed point, where 1 << 15 leaves a sample as it stands.
constexpr int whole_shift = 15;

/// The decoder sleeps until a whole batch fits, and is woken only when one does.
bool room_for_a_batch(std::size_t waiting) {
    // The ring holds 4 * 16384 = 65536 samples, so there is room while at most 49152 wait.
    return waiting <= ring_samples - batch_samples;
}

} // namespace

music_stream::music_stream(const std::filesystem::path& music_file, double volume, int fade_in_frames)
    : full_level(static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0, 1.0) * (1 << whole_shift)))),
      fade_in(static_cast<std::size_t>(std::max(fade_in_frames, 1))), ready(ring_samples) {
    if (ov_fopen(music_file.c_str(), &file) != 0) {
        throw asset_error(music_file);
    }
    const vorbis_info* format = ov_info(&file, -1);
    if (format == nullptr || format->channels != channels || format->rate != sample_rate) {
        // The destructor does not run when the constructor throws, so the file is closed here.
        ov_clear(&file);
        throw asset_error(music_file);
    }
    decoder = std::jthread{[this](const std::stop_token& stop) { decode(stop); }};
}

music_stream::~music_stream() {
    // The stop also ends a wait for room. The thread must be gone before the file it reads is
    // closed.
    decoder.request_stop();
    decoder.join();
    ov_clear(&file);
}

std::size_t music_stream::play_into(std::span<std::int16_t> out) {
    const std::scoped_lock lock{guard};
    const std::size_t played = std::min(waiting, out.size());
    std::size_t at = first;
    for (std::size_t index = 0; index < played; ++index) {
        const std::size_t frame = frames_played + index / channels;
        // frames_played runs on when the file loops, so the fade happens once. With a fade_in of
        // 529, frame 0 is silent and frame 264 has about half the level.
        const std::int32_t level =
            frame < fade_in ? static_cast<std::int32_t>(full_level * frame / fade_in) : full_level;
        // Adding half of 1 << 15 rounds to the nearest: a sample of 1000 at level 16384 gives 500.
        // The level is at most 32768, so the product fits in 32 bits.
        out[index] = static_cast<std::int16_t>((ready[at] * level + (1 << (whole_shift - 1))) >> whole_shift);
        at = at + 1 == ring_samples ? 0 : at + 1;
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(played), out.end(), 0);
    frames_played += played / channels;

    const bool was_full = !room_for_a_batch(waiting);
    first = at;
    waiting -= played;
    if (was_full && room_for_a_batch(waiting)) {
        room.notify_one();
    }
    return played;
}

void music_stream::decode(const std::stop_token& stop) {
    std::vector<std::int16_t> batch(batch_samples);
    // When reading fails for good the thread ends, and play_into gives silence once the ring is
    // empty.
    while (read_batch(batch)) {
        std::unique_lock lock{guard};
        if (!room.wait(lock, stop, [&] { return room_for_a_batch(waiting); })) {
            return;
        }
        for (std::size_t index = 0; index < batch.size(); ++index) {
            ready[(first + waiting + index) % ring_samples] = batch[index];
        }
        waiting += batch.size();
    }
}

bool music_stream::read_batch(std::vector<std::int16_t>& batch) {
    constexpr int big_endian = std::endian::native == std::endian::big ? 1 : 0;
    constexpr int two_bytes = 2;
    constexpr int is_signed = 1;
    auto* const bytes = reinterpret_cast<char*>(batch.data());
    const auto wanted = static_cast<long>(batch.size() * sizeof(std::int16_t));
    bool at_start = false;
    for (long got = 0; got < wanted;) {
        int section = 0;
        const long read =
            ov_read(&file, bytes + got, static_cast<int>(wanted - got), big_endian, two_bytes, is_signed, &section);
        if (read > 0) {
            got += read;
            at_start = false;
        } else if (read == 0) {
            // The end: round to the start, unless the file holds no sound at all.
            if (at_start || ov_pcm_seek(&file, 0) != 0) {
                return false;
            }
            // Stays set until sound is read: a second end straight after the seek means an empty
            // file, which would otherwise loop for ever.
            at_start = true;
        } else if (read != OV_HOLE) {
            return false;
        }
    }
    return true;
}

} // namespace quillmoor
