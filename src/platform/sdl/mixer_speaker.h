// Sound through SDL_mixer. A loop streams from its file, decoded ahead; an effect is decoded when it is first played.
// Without an audio device, everything is played in silence.
#pragma once

#include "platform/device.h"
#include "platform/event_loop.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/music_stream.h"
#include "platform/sound.h"

#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace quillmoor {

class mixer_speaker : public speaker {
public:
    mixer_speaker(std::filesystem::path sound_folder, event_loop& loop, const device& app);
    mixer_speaker(const mixer_speaker&) = delete;
    mixer_speaker& operator=(const mixer_speaker&) = delete;
    ~mixer_speaker() override { close(); }

    playback play(std::string_view name, double volume, bool loop) override;
    void stop(playback playing) override;

private:
    void open();
    void close();
    void tend();
    void start_loop(const std::filesystem::path& file, double volume);
    void stop_music();
    void start_effect(const std::filesystem::path& file, int volume);

    std::filesystem::path folder;
    const device& machine;
    timer upkeep;
    /// Present while the audio device is wanted, whether or not there is one.
    std::optional<sdl_subsystem> subsystem;
    bool audible = false;
    playback latest = 0;

    std::unique_ptr<music_stream> music;
    playback on_music = 0;
    std::map<std::filesystem::path, sdl_handle<Mix_Chunk, Mix_FreeChunk>> effects;
    std::array<playback, MIX_CHANNELS> on_channel{};
};

} // namespace quillmoor
