#include "platform/sdl/mixer_speaker.h"

#include "platform/asset_error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmoor {

namespace {

constexpr int sample_rate = 44100;
// About 12 ms a buffer, so that an effect is heard well within a frame or two of its cause.
constexpr int buffer_samples = 512;
// A loop's first sample is seldom zero; rising into it over a few milliseconds keeps a restart from clicking.
constexpr int music_fade_in_ms = 12;

} // namespace

mixer_speaker::mixer_speaker(std::filesystem::path sound_folder, event_loop& loop, const device& app)
    : folder(std::move(sound_folder)), machine(app), upkeep(loop, 400ms) {
    upkeep.ticked.add(this, &mixer_speaker::tend);
    upkeep.start();
}

void mixer_speaker::open() {
    if (!subsystem) {
        subsystem.emplace(SDL_INIT_AUDIO);
        audible = *subsystem && Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, 2, buffer_samples, nullptr, 0) == 0;
    }
}

void mixer_speaker::close() {
    if (std::exchange(audible, false)) {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    subsystem.reset();
}

/// Finding the audio device takes a while, so it is done while the logo stands still. In the background it is let go
/// once all has fallen silent, or it would keep the processor awake; but SDL's recorder would lose its file that way.
void mixer_speaker::tend() {
    if (machine.active()) {
        open();
    } else if (audible && !music && Mix_Playing(-1) == 0 && std::string_view{SDL_GetCurrentAudioDriver()} != "disk") {
        close();
    }
}

speaker::playback mixer_speaker::play(std::string_view name, double volume, bool loop) {
    const std::filesystem::path file = sound_file(folder, name);
    ++latest;
    open();
    if (audible) {
        const auto level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        if (loop) {
            start_loop(file, level);
        } else {
            start_effect(file, level);
        }
    }
    return latest;
}

void mixer_speaker::stop(playback playing) {
    if (!audible || playing == 0) {
        return;
    }
    if (playing == on_music) {
        music.reset();
    } else if (const auto* channel = std::ranges::find(on_channel, playing); channel != on_channel.end()) {
        Mix_HaltChannel(static_cast<int>(channel - on_channel.begin()));
    }
}

void mixer_speaker::start_loop(const std::filesystem::path& file, int volume) {
    music.reset(Mix_LoadMUS(file.c_str()));
    Mix_VolumeMusic(volume);
    if (!music || Mix_FadeInMusic(music.get(), -1, music_fade_in_ms) != 0) {
        throw asset_error(file);
    }
    on_music = latest;
}

void mixer_speaker::start_effect(const std::filesystem::path& file, int volume) {
    auto& chunk = effects[file];
    if (!chunk) {
        chunk.reset(Mix_LoadWAV(file.c_str()));
    }
    if (!chunk) {
        throw asset_error(file);
    }
    // The channel whose sound began longest ago has nearly always fallen silent.
    auto* const oldest = std::ranges::min_element(on_channel);
    *oldest = latest;
    const auto channel = static_cast<int>(oldest - on_channel.begin());
    Mix_Volume(channel, volume);
    Mix_PlayChannel(channel, chunk.get(), 0);
}

} // namespace quillmoor
