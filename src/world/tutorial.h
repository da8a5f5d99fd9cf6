// The first-play tutorial: a chain of hints, each pointing at one control. The controls that would lead the player off
// the path are held back until their turn. A control does its own work first, and then the next hint appears.
#pragma once

#include "core/progress.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"
#include "world/map_buttons.h"
#include "world/overview_map.h"
#include "world/world_map.h"

#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// The main menu's bar, on which the tutorial ends.
struct menu_controls {
    display_object* menu_dragon_mc = nullptr;
    std::vector<display_object*> others;
};

class tutorial : screen_kit {
public:
    tutorial(const screen_kit& kit, tutorial_stage& progress, world_map& world, map_buttons& controls,
             overview_map& small_map);

    void start(menu_controls menu_bar);

private:
    using step = void (tutorial::*)();

    // Each is run by the touch that the one before it asked for.
    void first_go();
    void first_target();
    void first_map();
    void first_cancal();
    void first_smallmap_go();
    void first_go_small_act();
    void first_move_smallmap();
    void first_goback_map();
    void first_trace();
    void trace_end();
    void new_bie();
    void first_menu();
    void pre_ready_end();
    void ready_end();
    void end_new();

    /// Replaces all that the last step showed.
    message_box& hint(std::string_view box, point at, const std::string& words, const text_format& format = textfo);
    message_box& add_box(std::string_view box, point at, const std::string& words, const text_format& format);
    void point_with(std::string_view arrow, point at);
    /// Gives the control back, if it was held.
    void await_tap(display_object& control, step next);
    void hold_controls(bool held);

    tutorial_stage& first_time;
    world_map& map;
    map_buttons& buttons;
    overview_map& overview;
    menu_controls menu;

    container hints;
    timer wait_Timer{loop, 1500ms};
};

} // namespace quillmoor
