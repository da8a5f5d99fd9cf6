/*
 * Compares streamed music with the same file decoded in one go by the Vorbis library. The stream
 * has to match it sample by sample across the joins, with volume and fade applied, and has to
 * refuse files that it cannot play.
 */
#include "platform/asset_error.h"
#include "platform/sdl/folders.h"
#include "platform/sdl/music_stream.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>

namespace quillmoor {
namespace {

std::vector<std::int16_t> decoded_whole(const std::filesystem::path& file) {
    OggVorbis_File opened{};
    EXPECT_EQ(ov_fopen(file.c_str(), &opened), 0);
    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> piece{};
    int section = 0;
    for (long read = 1; read > 0;) {
        // The call asks for signed 16-bit samples, low byte first, and returns bytes, hence the
        // halving. Zero marks the end and a negative result an error; both add nothing and end the
        // loop.
        read = ov_read(&opened, reinterpret_cast<char*>(piece.data()), sizeof(piece), 0, 2, 1, &section);
        samples.insert(samples.end(), piece.begin(), piece.begin() + std::max(read, 0L) / 2);
    }
    ov_clear(&opened);
    return samples;
}

TEST(music_stream, plays_its_file_round_and_round_at_its_volume_after_rising_in) {
    const std::filesystem::path file = asset_folder() / "sounds" / "crihit_sud.ogg";
    const std::vector<std::int16_t> once = decoded_whole(file);
    ASSERT_GT(once.size(), 20'000U);
    constexpr double volume = 0.6;
    constexpr int fade_in = 529;
    music_stream stream{file, volume, fade_in};

    // Pieces the size the speaker asks for, over the end and start of the file twice.
    std::vector<std::int16_t> heard;
    std::array<std::int16_t, 1024> piece{};
    // A call may deliver less than a full piece, so the loop collects what comes and gives up
    // after 20 seconds instead of hanging.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds{20};
    while (heard.size() < once.size() * 5 / 2 && std::chrono::steady_clock::now() < give_up) {
        const std::size_t played = stream.play_into(piece);
        heard.insert(heard.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(played));
    }
    ASSERT_GE(heard.size(), once.size() * 5 / 2);
    for (std::size_t index = 0; index < heard.size(); ++index) {
        const std::size_t frame = index / music_stream::channels;
        // The fade counts frames from the start of the stream and not of the file, so a new round
        // starts at full volume. Frame 0 is silent and frame 529 reaches 0.6.
        const double level = volume * std::min(1.0, static_cast<double>(frame) / fade_in);
        // The remainder wraps the index to the start of the file, so a gap or a repeated sample at
        // the join would show. The tolerance of 1 allows for rounding.
        ASSERT_NEAR(heard[index], once[index % once.size()] * level, 1) << "at sample " << index;
    }
}

TEST(music_stream, refuses_a_file_that_is_missing_or_holds_no_music) {
    const scratch_folder folder;
    folder.write("noise.ogg", "not a sound at all");
    for (const std::filesystem::path& file : {folder.path() / "missing.ogg", folder.path() / "noise.ogg"}) {
        EXPECT_THROW((music_stream{file, 1, 1}), asset_error) << file;
    }
}

} // namespace
} // namespace quillmoor
