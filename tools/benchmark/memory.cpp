#include "benchmark/report.h"
#include "platform/sdl/game_window.h"
#include "platform/sdl/mixer_speaker.h"
#include "support/player.h"

#include <unistd.h>

#include <fstream>

namespace quillmoor {

namespace {

double megabytes_resident() {
    double pages = 0;
    double resident = 0;
    std::ifstream{"/proc/self/statm"} >> pages >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

} // namespace

/// Plays the whole game in a real window with real sound, drawing a frame twice in each second of its time.
void measure_memory(report& results) {
    test_game game;
    driver& app = game.app();
    game_window window{"Quillmoor", app.stage, app.machine, app.fonts};
    mixer_speaker audio{app.assets / "sounds", app.loop, app.machine};

    double most = 0;
    timer glance{app.loop, 500ms};
    glance.ticked.add([&] {
        window.draw();
        for (const started_sound& sound : app.audio.take_started()) {
            audio.play(sound.asset, sound.volume, sound.loop);
        }
        most = std::max(most, megabytes_resident());
    });
    glance.start();

    player one{game};
    one.begin();
    one.turn_the_music_down();
    for (const int point_number : campaign()) {
        one.conquer(point_number);
        one.evolve_if_ready();
    }
    one.take_a_day_off();
    results.add("resident memory, the most in a whole playthrough", most, 60, "MB");

    // The first minutes on the map fill the caches with its own pictures.
    game.wait(10min);
    const double before = megabytes_resident();
    game.wait(10h);
    results.add("its growth over ten more hours on the map", std::max(0.0, megabytes_resident() - before), 0.1, "MB");
}

} // namespace quillmoor
