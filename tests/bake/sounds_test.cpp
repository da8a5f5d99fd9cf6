/*
 * Bakes short tunes and effects, decodes them with sox and measures their length, peaks and loop
 * joints. baked() takes a source through sound_jobs and decoded(), and the helpers after it
 * measure stretches of the resulting wave. The last test bakes nothing: it reads the game's own
 * sounds from QUILLMOOR_BAKED_DIR, so these have to be there before it runs.
 */
#include "bake/files.h"
#include "bake/program.h"
#include "bake/sounds/sound_jobs.h"
#include "bake/sounds/wave.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace quillmoor::bake {
namespace {

wave decoded(const fs::path& file) {
    const scratch_folder scratch;
    // The f32 type is bare samples without a header, so the bytes can be copied straight into
    // frames.
    run_program({"sox", file, "-t", "f32", scratch / "samples"});
    const std::string bytes = read_file(scratch / "samples");
    wave sound(bytes.size() / sizeof(frame));
    std::memcpy(sound.data(), bytes.data(), bytes.size());
    return sound;
}

wave baked(const std::string& file, const std::string& source) {
    const scratch_folder scratch;
    write_file(scratch / "sound" / file, source);
    // The scratch folder holds this one source, so the first job is the one wanted. Errors from
    // reading or making it pass on to the caller.
    write_file(scratch / "baked.ogg", sound_jobs(scratch / "sound").front().make());
    return decoded(scratch / "baked.ogg");
}

// The wave is taken by value because it is cut to length here. One shorter than that is filled up
// with silence, which cannot raise the peak.
float peak_of_first(double seconds, wave sound) {
    sound.resize(frames_in(seconds));
    return peak(sound);
}

float peak_of_last(double seconds, wave sound) {
    std::ranges::reverse(sound);
    return peak_of_first(seconds, sound);
}

float peak_on_side(std::size_t side, double from, double to, const wave& sound) {
    // A stretch that lies past the end of the sound gives 0.
    float highest = 0;
    for (std::size_t at = frames_in(from); at < std::min(frames_in(to), sound.size()); ++at) {
        highest = std::max(highest, std::abs(sound[at][side]));
    }
    return highest;
}

/// Whether the step from the last frame to the first is no greater than the steps on either side of it.
bool is_seamless(const wave& loop) {
    constexpr std::size_t reach = 200;
    const auto step_to = [&](std::size_t at) {
        // The remainder joins the ends: the step to loop.size() runs from the last frame to frame
        // 0, and the one after it from frame 0 to frame 1. Only the first side is measured.
        return std::abs(loop[at % loop.size()][0] - loop[(at - 1) % loop.size()][0]);
    };
    float greatest = 0;
    for (std::size_t away = 1; away <= reach; ++away) {
        greatest = std::max({greatest, step_to(loop.size() - away), step_to(loop.size() + away)});
    }
    // The encoder treats the two ends apart, and errs a little at each.
    return step_to(loop.size()) < greatest + 0.005;
}

const std::string waltz = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\n%%MIDI program 73\n";

TEST(sounds, a_loop_lasts_as_long_as_its_bars_and_its_last_note_rings_on_over_its_start) {
    // At 90 quarter notes a minute, a bar of three lasts 2 seconds, and so two bars last 4. Each
    // note falls on the last beat of its bar, and the tune opens with a rest, so a sound in the
    // first tenth of a second can only be the end of G ringing on.
    const wave loop = baked("waltz.abc", waltz + "%%sox reverb 80\nz2 C | z2 G |\n");
    EXPECT_EQ(loop.size(), frames_in(4));
    EXPECT_GT(peak_of_first(0.1, loop), peak(loop) / 10);
    EXPECT_TRUE(is_seamless(loop));
}

TEST(sounds, an_effect_sounds_each_layer_at_its_starts_on_its_side_and_stops_when_the_mix_does) {
    // A layer gives its starts, its level, its side from -1 for left to 1 for right, and its
    // source. The first one sounds twice, at 0 and 0.4, and the last would start only after the
    // mix has ended at 0.75.
    const wave effect = baked("ping_pong.effect", "0,0.4  0  -1  synth 0.1 sine 440\n"
                                                  "0.2    0   1  synth 0.1 sine 660\n"
                                                  "0.9    0   0  synth 0.1 sine 550\n"
                                                  "mix 0.75\n");
    constexpr std::size_t left = 0;
    constexpr std::size_t right = 1;
    const float heard = peak(effect) / 2;
    const float unheard = peak(effect) / 20;
    struct burst {
        double from;
        double to;
        std::size_t side;
    };
    for (const burst& each : {burst{0, 0.1, left}, burst{0.2, 0.3, right}, burst{0.4, 0.5, left}}) {
        EXPECT_GT(peak_on_side(each.side, each.from, each.to, effect), heard) << each.from;
        // 1 - side is the opposite side, which must stay nearly silent during the burst.
        EXPECT_LT(peak_on_side(1 - each.side, each.from, each.to, effect), unheard) << each.from;
    }
    // What starts after the mix ends is never heard, and the silence before it is cut off.
    EXPECT_LT(effect.size(), frames_in(0.55));
}

TEST(sounds, a_broken_source_is_refused_with_the_reason) {
    struct broken {
        std::string file;
        std::string source;
        std::string reason;
    };
    const std::vector<broken> cases{
        {"short_bar.abc", waltz + "CDE | FG | ABc | cde |\n", "Bar 1 has 2"},
        {"two_tempos.abc", waltz + "CDE |\nQ:1/4=120\nFGA |\n", "one tempo"},
        {"unknown_effect.abc", waltz + "%%sox reverb 50 sparkle\nCDE |\n", "sox"},
        {"unknown_source.effect", "# A hum\n0 0 0 hum 1\nmix 1\n", "line 2: there is no source called hum"},
        {"no_level.effect", "0 synth 1 sine 200\nmix 1\n", "line 1: a level is expected"},
        {"clipping.effect", "0 0 0 synth 1 sine 200 -> gain 30\nmix 1\n", "clipped"},
        {"silent.effect", "0 0 0 play 73 z4\nmix 1\n", "nothing is heard"},
        {"unmixed.effect", "0 0 0 synth 1 sine 200\n", "must be the mix"},
    };
    for (const broken& each : cases) {
        EXPECT_THAT([&] { baked(each.file, each.source); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(each.reason)))
            << each.file;
    }
}

struct extent {
    // The limits start the wrong way round, so that the first value taken sets both.
    double least = INFINITY;
    double most = -INFINITY;

    void take(double value) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
};

// Ducking a score's loudest peaks costs it loudness, so a score with a hard drum can come out quieter than the rest.
TEST(sounds, the_games_loops_are_seamless_and_level_its_effects_prompt_and_above_them_and_all_together_do_not_clip) {
    float music_peak = 0;
    float effect_peak = 0;
    extent music_loudness;
    extent effect_loudness;
    for (const fs::path& file : files_under(QUILLMOOR_BAKED_DIR "/sounds")) {
        SCOPED_TRACE(file.filename());
        const wave sound = decoded(file);
        const float highest = peak(sound);
        // A sound must be heard within its first 20 ms, so that nothing opens with a gap.
        EXPECT_GT(peak_of_first(0.02, sound), highest / 30);
        // Length alone tells the two kinds apart: whatever lasts more than ten seconds is held to
        // the rules for music.
        if (const bool music = sound.size() > frames_in(10); music) {
            music_peak = std::max(music_peak, highest);
            music_loudness.take(loudness(sound, sound.size()));
            EXPECT_TRUE(is_seamless(sound));
            // A loop must still be sounding where it joins its start, while an effect has to die
            // away by its end or it would stop with a click.
            EXPECT_GT(peak_of_last(0.02, sound), highest / 100);
        } else {
            effect_peak = std::max(effect_peak, highest);
            effect_loudness.take(loudness(sound, frames_in(0.2)));
            EXPECT_LT(peak_of_last(0.002, sound), highest / 50);
        }
    }
    // Either peak stays 0 if no sound of its kind was found, so this also fails on an empty
    // folder.
    EXPECT_GT(std::min(music_peak, effect_peak), 0.2);
    // Leaves room for the music and two effects at their highest at the same moment: music at 0.4
    // would allow effects just under 0.3.
    EXPECT_LT(music_peak + 2 * effect_peak, 1);
    EXPECT_LT(music_loudness.most - music_loudness.least, 2);
    // Even the quietest effect has to stand out from the loudest loop.
    EXPECT_GT(effect_loudness.least, music_loudness.most + 3);
}

} // namespace
} // namespace quillmoor::bake
