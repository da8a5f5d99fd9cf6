#include "platform/sdl/mixer_speaker.h"

#include "platform/asset_error.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmoor {

namespace {

// About 12 ms a buffer, so that an effect is heard well within a frame or two of its cause.
constexpr int buffer_samples = 512;
// A loop's first sample is seldom zero; rising into it over a few milliseconds keeps a restart from clicking.
constexpr int music_fade_in_ms = 12;

void play_music(void* stream, Uint8* out, int length) {
    static_cast<music_stream*>(stream)->play_into(
        {reinterpret_cast<std::int16_t*>(out), static_cast<std::size_t>(length) / sizeof(std::int16_t)});
}

} // namespace

mixer_speaker::mixer_speaker(std::filesystem::path sound_folder, event_loop& loop, const device& app)
    : folder(std::move(sound_folder)), machine(app), upkeep(loop, 400ms) {
    upkeep.ticked.add(this, &mixer_speaker::tend);
    upkeep.start();
}

void mixer_speaker::open() {
    if (!subsystem) {
        subsystem.emplace(SDL_INIT_AUDIO);
        audible = *subsystem && Mix_OpenAudioDevice(music_stream::sample_rate, AUDIO_S16SYS, music_stream::channels,
                                                    buffer_samples, nullptr, 0) == 0;
    }
}

void mixer_speaker::close() {
    if (std::exchange(audible, false)) {
        stop_music();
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
        if (loop) {
            start_loop(file, volume);
        } else {
            start_effect(file, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
        }
    }
    return latest;
}

void mixer_speaker::stop(playback playing) {
    if (!audible || playing == 0) {
        return;
    }
    if (playing == on_music) {
        stop_music();
    } else if (const auto* channel = std::ranges::find(on_channel, playing); channel != on_channel.end()) {
        Mix_HaltChannel(static_cast<int>(channel - on_channel.begin()));
    }
}

void mixer_speaker::start_loop(const std::filesystem::path& file, double volume) {
    stop_music();
    music = std::make_unique<music_stream>(file, volume, music_stream::sample_rate * music_fade_in_ms / 1000);
    Mix_HookMusic(&play_music, music.get());
    on_music = latest;
}

void mixer_speaker::stop_music() {
    if (music) {
        // Once unhooked, the speaker no longer reads from the stream.
        Mix_HookMusic(nullptr, nullptr);
        music.reset();
    }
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
