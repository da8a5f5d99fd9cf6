/*
 * Times the game under three loads: dragging the map, fighting, and saving. The first two run in a
 * real window through `watched`, where a frame is one display tick of game time and the drawing
 * that follows. Each load passes its medians or its worst time to the report, and the functions at
 * the end choose which loads run.
 */
#include "benchmark/report.h"
#include "core/saved_game.h"
#include "platform/sdl/game_window.h"
#include "support/fight_at.h"

#include <algorithm>
#include <iostream>
#include <span>
#include <string>

namespace quillmoor {

namespace {

/// Shows a test game in a real window, and times its frames.
class watched {
public:
    explicit watched(test_game& played)
        : game(played), window("Quillmoor", game.app().stage, game.app().machine, game.app().fonts) {
        // One frame is drawn untimed, so the cost of the first drawing stays out of the results.
        window.draw();
    }

    double frame() {
        return milliseconds_of([&] {
            game.wait(display_tick);
            window.draw();
        });
    }

private:
    // Members are initialised in the order of declaration, and the window is built from the game,
    // so the game must stay first. It is only referred to and has to outlive this object.
    test_game& game;
    game_window window;
};

void drag_the_map(report& results) {
    game_state state = past_the_tutorial();
    state.progress.gastat.in_order.fill(capture::hell);
    test_game game{state};
    watched screen{game};

    // Swipes at 1,200 px a second: out to the far south-east, north, and back west through every continent.
    struct leg {
        point step;
        int swipes = 0;
    };
    // The legs make 47 swipes of 15 ticks, which gives 705 timed frames.
    std::vector<double> frames;
    for (const leg& each : {leg{{-18, -8}, 14}, leg{{10, 17}, 9}, leg{{20, -1}, 24}}) {
        for (int swipe = 0; swipe < each.swipes; ++swipe) {
            constexpr int ticks = 15;
            // Starts half a swipe before the centre, so that the swipe is centred on the stage.
            // For a step of {-18, -8} that is 135 and 60 px away. The last term shifts the height
            // by 0, 7 or 14 px in turn.
            point finger = stage_area.centre() - each.step * (ticks / 2.0) + point{0, 7.0 * (swipe % 3)};
            game.app().stage.press(finger);
            for (int tick = 0; tick < ticks; ++tick) {
                game.app().stage.move(finger += each.step);
                frames.push_back(screen.frame());
            }
            game.app().stage.release(finger);
        }
    }
    results.add("a frame while dragging the map, median", median(frames), 1.5, "ms");
    results.add("a frame while dragging the map, worst", std::ranges::max(frames), 16, "ms");
}

/// The median frame of the heaviest half second in a round of special attacks.
double heaviest_moment(int point_number, int dragon_kind) {
    game_state state = past_the_tutorial();
    state.dragon.dragon_kind = dragon_kind;
    state.dragon.org.maxhp.set(1e6);
    state.dragon.nowhp.set(1e6);
    fight_at game{point_number, state};
    watched screen{game};

    std::vector<double> frames;
    // Times a frame before looking for the button, then goes on until the button is shown.
    const auto watch_until = [&](std::string_view button) {
        do {
            frames.push_back(screen.frame());
        } while (!game.shows(button));
    };
    game.luck(0.95);
    // Each command is followed by waiting for a button, so the next is given only when the fight
    // offers it.
    game.command(special_button);
    watch_until(guard_button);
    game.command(guard_button);
    watch_until(claw_button);

    constexpr std::ptrdiff_t moment = 30;
    double heaviest = 0;
    // Slides a window of 30 frames along by one at a time; 100 frames give 71 windows. Taking each
    // window's median keeps a single slow frame from deciding. Fewer than 30 frames leave the
    // result at 0.
    for (auto first = frames.begin(); frames.end() - first >= moment; ++first) {
        heaviest = std::max(heaviest, median({first, first + moment}));
    }
    return heaviest;
}

void fight(report& results) {
    double heaviest = 0;
    std::string where;
    for (int point_number = last_city; point_number <= ponum; ++point_number) {
        for (int dragon_kind = 0; dragon_kind <= max_dragon_kind; ++dragon_kind) {
            // The worst of so many would be the machine's worst hiccup, so a new record is measured three times.
            const auto measure = [&] { return heaviest_moment(point_number, dragon_kind); };
            // Most fights are run once. With a record of 2.0 ms, a first run of 5.0 followed by
            // 1.8 and 1.9 has a median of 1.9 and changes nothing.
            if (const double first = measure(); first > heaviest) {
                if (const double again = median({first, measure(), measure()}); again > heaviest) {
                    heaviest = again;
                    where =
                        std::string{world_point_at(point_number).gaayname} + ", form " + std::to_string(dragon_kind);
                }
            }
        }
    }
    results.add("a frame of the heaviest battle moment, median", heaviest, 3, "ms");
    // Whoever has to make it faster needs to know which fight to watch.
    std::cout << "    in the fight at " << where << '\n';
}

void save(report& results) {
    game_state state = past_the_tutorial();
    state.owned.equ.assign(200, {.attributes = {7, {.att = attribute::str, .att_num = 12}}});
    // Locals are destroyed in reverse order, so the folder outlasts the store that works in it.
    const scratch_folder folder;
    local_store store{folder.path()};
    saved_game record{store};
    std::vector<double> saves;
    for (int each = 0; each < 200; ++each) {
        // A change to the purse makes each saved state differ from the last.
        state.purse.devilcoin_num.gain(1);
        saves.push_back(milliseconds_of([&] { record.write(state); }));
        // Waiting happens outside the timing, so the figure covers only the call to write, and the
        // next save does not overlap this one.
        store.wait();
    }
    results.add("the game's thread in one save, 200 pieces owned", median(saves), 1, "ms");
}

} // namespace

void measure_frames(report& results) {
    drag_the_map(results);
    fight(results);
    save(results);
}

void measure_map_frames(report& results) {
    drag_the_map(results);
}

void measure_battle_frames(report& results) {
    fight(results);
}

void measure_one_fight(report& results, int point_number, int dragon_kind) {
    // The median of three separate runs is not swayed by one bad run.
    const auto measure = [&] { return heaviest_moment(point_number, dragon_kind); };
    results.add("a frame of this battle's heaviest moment, median", median({measure(), measure(), measure()}), 3, "ms");
}

} // namespace quillmoor
