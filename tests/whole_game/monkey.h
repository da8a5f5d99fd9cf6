// A player without a plan: taps, drags, waits, leaves and comes back at random, mostly on things that are to be seen.
#pragma once

#include "platform/render/cpu_canvas.h"
#include "platform/render/renderer.h"
#include "support/test_game.h"

#include <deque>
#include <functional>
#include <optional>

namespace quillmoor {

/// By how the picture's name begins.
bool holds_picture(const std::vector<stage_entry>& seen, std::string_view beginning);

class monkey {
public:
    /// Looks at what is on the stage and at the text of the save, and throws if something is wrong.
    struct watchers {
        std::function<void(const std::vector<stage_entry>&)> stage;
        std::function<void(const std::string&)> save;
    };

    /// The game must be at its title or beyond. From here on its luck follows from the same dice.
    monkey(test_game& played, dice& chance, watchers watching = {});

    /// Ends back on the map. After every action the save must be one that the game can read. The first fault fails the
    /// test, with the latest actions and what is on the stage.
    void play(int actions);

private:
    void act();
    void inspect();
    std::string account() const;

    void tap();
    void double_tap();
    void drag();
    void hold();
    void wait();
    void press_on();
    void go_to_background();
    void break_the_store();
    void change_luck();
    void draw_frame();
    void relaunch();
    void go_home();

    void set_out();
    void fight();
    void place_medals();

    point anywhere();
    point on_something();
    game_time some_time();
    void reseed();

    test_game& game;
    dice& roll;
    watchers watch;

    std::vector<stage_entry> seen;
    std::string last_save;
    std::deque<std::string> latest_actions;

    /// Kept from frame to frame, as in a window, until the game is launched again.
    struct screen {
        viewport view;
        renderer painter;
        cpu_canvas canvas;
    };
    std::optional<screen> window;
};

} // namespace quillmoor
