/*
 * Plays the game at random by alternating one weighted action with one inspection. The inspection
 * takes a snapshot of the stage, from which the next action picks its target, and reads the save
 * again whenever its text has changed. Every choice is drawn from the caller's dice, which also
 * seed the game's own, so a seed settles both sides of a run. Anything wrong is thrown, and play
 * turns it into one test failure that carries the latest actions and the stage.
 */
#include "whole_game/monkey.h"

#include "core/fixtures.h"
#include "core/numbers.h"
#include "core/save_format.h"
#include "ui/sound_board.h"
#include "whole_game/sample_saves.h"
#include "whole_game/way_home.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ranges>
#include <stdexcept>

namespace quillmoor {

bool holds_picture(const std::vector<stage_entry>& seen, std::string_view beginning) {
    // An empty beginning fits any entry, so it asks only that the stage is not bare.
    return std::ranges::any_of(seen, [&](const stage_entry& entry) { return entry.asset.starts_with(beginning); });
}

monkey::monkey(test_game& played, dice& chance, watchers watching)
    : game(played), roll(chance), watch(std::move(watching)) {
    reseed();
}

void monkey::play(int actions) {
    try {
        // The first action needs a snapshot to aim by; with none, on_something could only pick a
        // bare point.
        inspect();
        for (int done = 0; done < actions; ++done) {
            act();
            inspect();
        }
        go_home();
        inspect();
    } catch (const std::exception& fault) {
        // A throw from an action, a watcher or read_save lands here and ends the run, so the way
        // home is not tried after a fault.
        ADD_FAILURE() << fault.what() << account();
    }
}

void monkey::act() {
    struct habit {
        std::string_view name;
        void (monkey::*action)();
        int per_thousand = 0;
    };
    // The shares must add up to 1000. With less, a high draw would match no habit and the end of
    // the array would be dereferenced below.
    static constexpr std::array habits{
        habit{.name = "tap", .action = &monkey::tap, .per_thousand = 482},
        habit{.name = "double tap", .action = &monkey::double_tap, .per_thousand = 60},
        habit{.name = "drag", .action = &monkey::drag, .per_thousand = 60},
        habit{.name = "hold", .action = &monkey::hold, .per_thousand = 30},
        habit{.name = "wait", .action = &monkey::wait, .per_thousand = 140},
        habit{.name = "press on", .action = &monkey::press_on, .per_thousand = 200},
        habit{.name = "background", .action = &monkey::go_to_background, .per_thousand = 10},
        habit{.name = "break the store", .action = &monkey::break_the_store, .per_thousand = 4},
        habit{.name = "change luck", .action = &monkey::change_luck, .per_thousand = 4},
        habit{.name = "draw", .action = &monkey::draw_frame, .per_thousand = 3},
        habit{.name = "relaunch", .action = &monkey::relaunch, .per_thousand = 2},
        habit{.name = "go home", .action = &monkey::go_home, .per_thousand = 5},
    };
    constexpr std::size_t remembered = 20;
    // Each share is taken off the draw until it falls below zero: 500 less 482 for the tap leaves
    // 18, less 60 gives -42, so it is a double tap.
    int drawn = roll.index(1000);
    const habit& chosen = *std::ranges::find_if(habits, [&](const habit& each) {
        drawn -= each.per_thousand;
        return drawn < 0;
    });
    if (latest_actions.size() == remembered) {
        latest_actions.pop_front();
    }
    // The name goes in before the action runs, as wait and on_something add their details to the
    // last entry, and an action that throws must be in the account too.
    latest_actions.emplace_back(chosen.name);
    (this->*chosen.action)();
}

void monkey::inspect() {
    seen = game.seen();
    if (watch.stage) {
        watch.stage(seen);
    }
    if (auto save = game.app().store.read("save"); save && *save != last_save) {
        last_save = std::move(*save);
        // The result is dropped, as only the throw on a save that is refused matters here.
        read_save(last_save, english_catalogue(), game.app().machine.now());
        if (watch.save) {
            watch.save(last_save);
        }
    }
}

std::string monkey::account() const {
    std::string told = "\nafter:";
    for (const std::string& action : latest_actions) {
        told += "\n  " + action;
    }
    told += "\non the stage:";
    // Asks the game afresh, since a fault in the middle of an action leaves the last snapshot out
    // of date.
    for (const stage_entry& entry : game.seen()) {
        told += entry.asset.empty() ? " \"" + entry.text + '"' : ' ' + entry.asset;
    }
    return told;
}

void monkey::tap() {
    game.tap(on_something()).wait(display_tick * roll.index(20));
}

void monkey::double_tap() {
    const point at = on_something();
    game.tap(at).wait(display_tick * roll.index(3)).tap(at);
}

void monkey::drag() {
    const point from = on_something();
    // A finger may slide off the stage.
    game.drag(from, roll.roll(2) == 1 ? on_something() : anywhere() * 3 - point{800, 480});
}

void monkey::hold() {
    display& stage = game.app().stage;
    const point from = on_something();
    stage.press(from);
    // The finger is still down during this wait, which may be anything from nothing to minutes.
    wait();
    const point to = roll.roll(2) == 1 ? from : anywhere();
    stage.move(to);
    game.wait(display_tick * roll.index(20));
    stage.release(to);
}

void monkey::wait() {
    const game_time span = some_time();
    latest_actions.back() += ", " + decimal(static_cast<double>(span / 1ms)) + " ms";
    game.wait(span);
}

/// Chance alone seldom strings together the taps that lead into a place, through a battle or to the start of a race.
void monkey::press_on() {
    // Goes by the snapshot taken before this action. The first picture that matches decides, so
    // the order of the tests below is the order of precedence.
    const auto offers = [&](std::string_view name) { return holds_picture(seen, name); };
    if (offers("attack_pic0")) {
        game.tap("attack_pic0");
    } else if (offers("dragon_name_pic")) {
        fight();
    } else if (offers("race_dragon_choose_box")) {
        place_medals();
    } else if (offers("menu_pic")) {
        set_out();
    } else if (offers("return_arrow_pic") && offers("background") && roll.roll(3) == 1) {
        game.tap("return_arrow_pic");
    } else {
        game.tap(on_something()).wait(1s);
    }
}

void monkey::set_out() {
    // Both buttons are looked up before anything is tapped, so the taps below do not depend on
    // what the stage shows after each one.
    const point trace = game.place_of("trace_pic0");
    const point go = game.place_of("gogopic");
    if (game.shows("no_battle_cover_pic0")) {
        game.tap("no_battle_cover_pic0");
    }
    std::vector<point> places;
    for (const stage_entry& entry : game.tap(trace).seen()) {
        if (entry.asset.find("small") != std::string::npos || entry.asset == "weapon_house_pic0") {
            places.push_back(entry.box.centre());
        }
    }
    // Wherever it last was lies straight below the dragon.
    constexpr point below_the_dragon{390, 320};
    // Even when places were found, three draws in four go for the spot below the dragon.
    game.tap(go).tap(places.empty() || roll.roll(4) > 1 ? below_the_dragon : any_of(places, roll));
    game.wait(display_tick * roll.index(150));
}

void monkey::fight() {
    constexpr point first_command{50, 180};
    // Two draws in a row favour the first command: it comes up 25 times in 48, the others 13, 7
    // and 3 times. They lie 100 apart, from 50 to 350.
    game.wait(2s).tap(first_command + point{100.0 * roll.index(roll.roll(4)), 0});
}

void monkey::place_medals() {
    for (const std::string_view medal : {"medal_pic0", "medal_pic1"}) {
        // Each medal draws one of 290, 400, 510 and 620 for itself, so both may be dropped on the
        // same dragon.
        game.drag(game.place_of(medal), {290.0 + 110 * roll.index(4), 320});
    }
}

void monkey::go_to_background() {
    if (roll.roll(2) == 1) {
        // This press is not released here, so the game can go to the background with a finger
        // down.
        game.app().stage.press(on_something());
    }
    game.app().set_active(false);
    wait();
    // Only the main scene takes notice of the background.
    if (!game.music().empty() && game.music() != open_sound) {
        throw std::runtime_error("music plays in the background: " + game.music());
    }
    game.app().set_active(true);
}

void monkey::break_the_store() {
    game.app().billing.fail_once(static_cast<billing_step>(roll.index(4)), "The store is closed.");
}

/// A spell of the very best or worst luck.
void monkey::change_luck() {
    // Either the lowest draw or the largest double still below 1, which keeps within a range that
    // excludes 1 itself.
    const double draw = roll.roll(2) == 1 ? 0 : std::nextafter(1.0, 0.0);
    game.draws({draw, draw, draw, draw, draw, draw, draw, draw});
}

void monkey::draw_frame() {
    if (!window) {
        const int width = 200 + roll.index(700);
        const int height = 150 + roll.index(400);
        window.emplace(viewport::fitting(width, height), renderer{game.app().fonts}, cpu_canvas{width, height});
    }
    // The second frame goes through a painter and a canvas that have already drawn one, so
    // whatever they keep between frames is put to use.
    for (int frame = 0; frame < 2; ++frame) {
        window->canvas.draw(window->painter.compose(game.app().stage.visible_scene(), window->view));
        game.wait(display_tick);
    }
}

void monkey::relaunch() {
    // The painter was made with the fonts of the running app, so it goes before the relaunch; the
    // next draw_frame makes another, at a new size.
    window.reset();
    game.relaunch(any_of(std::array<game_time, 6>{0s, 10s, 20min, 26h, 24h * 400, -30h}, roll));
    reseed();
}

void monkey::go_home() {
    game.draws({});
    find_the_way_home(game, roll);
}

point monkey::anywhere() {
    return {roll.uniform() * stage_area.width, roll.uniform() * stage_area.height};
}

/// What is in play is near the top of the stack. Many alike count as one, or a long list would get every tap.
point monkey::on_something() {
    // These views point into the snapshot, which stays as it is until the next inspect.
    std::vector<std::string_view> kinds;
    for (const stage_entry& entry : seen | std::views::reverse) {
        if (!is_part_of_a_bar(entry.asset) && std::ranges::find(kinds, entry.asset) == kinds.end()) {
            kinds.emplace_back(entry.asset);
        }
    }
    point at = anywhere();
    std::string_view kind = "anywhere";
    if (!kinds.empty() && roll.roll(10) > 1) {
        // With 12 kinds the draw is among the top 3, 8, 12 or 12, so the topmost have the best
        // odds and the lowest still get a turn.
        const int depth = std::min(any_of(std::array{3, 8, 16, 100}, roll), static_cast<int>(kinds.size()));
        kind = kinds.at(roll.index(depth));
        std::vector<rect> boxes;
        for (const stage_entry& entry : seen) {
            if (entry.asset == kind) {
                // Cut to the stage, so that a picture reaching over the edge is tapped on the part
                // inside.
                boxes.push_back(entry.box.common(stage_area));
            }
        }
        const rect box = any_of(boxes, roll);
        at = box.corner() + point{box.width * roll.uniform(), box.height * roll.uniform()};
    }
    // Texts have no asset name, so together they make up one kind, the empty one.
    latest_actions.back() += ", " + std::string{kind.empty() ? "a text" : kind} + " at " + decimal(std::floor(at.x)) +
                             " " + decimal(std::floor(at.y));
    return at;
}

/// From nothing at all to beyond the five minutes of the clock's tick, the long ones rare.
game_time monkey::some_time() {
    const int drawn = roll.index(1000);
    // A draw of 960 allows up to 20 seconds, and a second draw of 250 then makes it 5. The second
    // stops at 999, so the longest itself is not quite reached.
    const game_time longest = drawn < 200 ? 100ms : drawn < 950 ? 3s : drawn < 998 ? 20s : 400s;
    return longest * roll.index(1000) / 1000;
}

void monkey::reseed() {
    game.app().roll = dice{static_cast<std::uint64_t>(roll.index(1 << 30))};
}

} // namespace quillmoor
