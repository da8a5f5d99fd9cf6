// The real game on the real display tree, store and fonts, with a virtual clock and no window or speaker. The tests and
// the command-line driver both play through it, and it offers no way into the game but the stage and the save.
#pragma once

#include "platform/local_billing.h"
#include "platform/sdl/ttf_fonts.h"
#include "platform/services.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace quillmoor {

class game_root;

struct driver_options {
    std::filesystem::path save_dir;
    std::string lang = "en";
    date_time now;
    std::uint64_t seed = 1;
};

/// A picture or a text on the stage.
struct stage_entry {
    /// Empty for a text.
    std::string asset;
    std::string text;
    rgb colour = 0;
    rect box;
    bool fits = true;
};

/// The pictures and texts whose boxes meet the stage, bottom to top.
std::vector<stage_entry> entries_of(std::span<const scene_item> items);

struct started_sound {
    std::string asset;
    double volume = 0;
    bool loop = false;
};

/// Notes what is played, and plays nothing.
class recording_speaker : public speaker {
public:
    explicit recording_speaker(std::filesystem::path sound_folder) : folder(std::move(sound_folder)) {}

    playback play(std::string_view name, double volume, bool loop) override;
    void stop(playback playing) override;

    /// Those started since it was last asked.
    std::vector<started_sound> take_started();
    /// The loop that is playing; empty in silence.
    const std::string& music() const { return looping; }

private:
    std::filesystem::path folder;
    std::vector<started_sound> started;
    playback latest = 0;
    playback latest_loop = 0;
    std::string looping;
};

/// A device whose clock is the game's own.
class virtual_device : public device {
public:
    virtual_device(const event_loop& game_loop, const driver_options& options)
        : loop(game_loop), code(options.lang), launch(options.now) {}

    std::string language() const override { return code; }
    date_time now() const override { return launch + std::chrono::floor<std::chrono::milliseconds>(loop.now()); }
    void keep_awake() override {}
    void open_link(const std::string& url) override { opened_links.push_back(url); }

    std::vector<std::string> opened_links;

private:
    const event_loop& loop;
    std::string code;
    date_time launch;
};

class driver {
public:
    /// Launches the game, as far as its logo.
    explicit driver(const driver_options& options);
    driver(const driver&) = delete;
    driver& operator=(const driver&) = delete;
    ~driver();

    void tap(point at);
    void set_active(bool in_front);
    /// Both at twice the size.
    void shot(const std::filesystem::path& file);
    void shot_of_picture(std::string_view name, const std::filesystem::path& file);

    std::filesystem::path assets;
    local_store store;
    event_loop loop;
    virtual_device machine;
    picture_library pictures;
    ttf_fonts fonts;
    typesetter type;
    display stage;
    recording_speaker audio;
    dice roll;
    local_billing billing;

private:
    std::unique_ptr<game_root> game;
};

} // namespace quillmoor
