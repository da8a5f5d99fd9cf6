/*
 * Assembles the game from its parts and lets a caller touch the stage, switch the game to and from
 * the front, and take pictures. Sounds end up in a list instead of a loudspeaker, and entries_of
 * reduces a scene to the pictures and texts on it. Time moves only when the loop is advanced.
 */
#include "drive/driver.h"

#include "drive/png_file.h"
#include "game_root.h"
#include "platform/render/snapshot.h"
#include "platform/sdl/folders.h"

#include <utility>

namespace quillmoor {
namespace {

constexpr double shot_scale = 2;

} // namespace

std::vector<stage_entry> entries_of(std::span<const scene_item> items) {
    std::vector<stage_entry> entries;
    for (const scene_item& item : items) {
        const rect box = item.place.to_stage.apply(item.box);
        if (!box.meets(stage_area)) {
            continue;
        }
        // Content of another kind than these two is left out.
        if (const auto* posed = std::get_if<posed_picture>(&item.content)) {
            entries.push_back({.asset = posed->asset->name, .box = box});
        } else if (const auto* set = std::get_if<std::shared_ptr<const text_layout>>(&item.content)) {
            const text_layout& text = **set;
            entries.push_back({.text = text.text, .colour = text.format.colour, .box = box, .fits = text.fits});
        }
    }
    return entries;
}

speaker::playback recording_speaker::play(std::string_view name, double volume, bool loop) {
    started.push_back({sound_file(folder, name).stem(), volume, loop});
    // Numbers start at 1, so the initial 0 in latest_loop matches no playback.
    ++latest;
    if (loop) {
        latest_loop = latest;
        looping = name;
    }
    return latest;
}

void recording_speaker::stop(playback playing) {
    // Only the newest loop counts as the music: after loops 1 and 2 have started, stopping 1
    // leaves the name of 2 in place.
    if (playing == latest_loop) {
        looping.clear();
    }
}

std::vector<started_sound> recording_speaker::take_started() {
    return std::exchange(started, {});
}

// The members are built in the order the class declares them, and the game comes last because it
// uses the others; it is therefore also destroyed first.
driver::driver(const driver_options& options)
    : assets(asset_folder()), store(options.save_dir), machine(loop, options), pictures(assets / "pictures"),
      fonts(assets / "fonts", options.lang), type(fonts), stage(loop, pictures, type), audio(assets / "sounds"),
      roll(options.seed), billing(loop, store), game(std::make_unique<game_root>(platform_services{
                                                    stage, audio, machine, roll, store, billing, assets / "lang"})) {
    loop.advance({});
}

// Defined here, where game_root is a complete type, as unique_ptr needs in order to delete it.
driver::~driver() = default;

void driver::tap(point at) {
    stage.press(at);
    stage.release(at);
}

void driver::set_active(bool in_front) {
    // The touch is cancelled before the machine passes into the background.
    if (!in_front) {
        stage.cancel_touch();
    }
    machine.set_active(in_front);
}

void driver::shot(const std::filesystem::path& file) {
    write_png(file, snapshot(stage.visible_scene(), shot_scale, fonts));
}

void driver::shot_of_picture(std::string_view name, const std::filesystem::path& file) {
    write_png(file, snapshot(pictures.find(name), shot_scale, fonts));
}

} // namespace quillmoor
