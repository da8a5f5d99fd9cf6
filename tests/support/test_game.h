// Plays the real game as a player does: from a save, by taps, judging by what is on the stage and what gets saved.
#pragma once

#include "core/catalogue.h"
#include "core/game_state.h"
#include "drive/driver.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// When a test's game is launched, unless it says otherwise.
date_time test_launch();
/// A new game whose tutorial, battle hints and park notice are behind it.
game_state past_the_tutorial();

class test_game {
public:
    /// With an empty save folder, at the logo.
    explicit test_game(std::string lang = "en");
    /// Loaded from this state, on the world map.
    explicit test_game(const game_state& state, std::string lang = "en");

    /// Quits without warning, launches again this much later, and goes on through Start.
    test_game& relaunch(game_time later = {});
    /// Waits for the title's Start button and taps it.
    test_game& start();

    /// Pictures and texts are touched at their middle, by whatever lies topmost there. Of several alike, `nth` counts
    /// from the bottom of the stack. One that is not to be seen ends the test with an exception.
    test_game& tap(std::string_view asset, std::size_t nth = 0) { return tap(place_of(asset, nth)); }
    test_game& tap_text(std::string_view text, std::size_t nth = 0);
    test_game& tap(point at);
    test_game& drag(point from, point to);

    test_game& wait(game_time span);
    /// Lets display ticks pass until the picture is to be seen.
    test_game& wait_for(std::string_view asset, game_time at_most = 30s);

    /// Every draw of the dice from now on.
    test_game& luck(std::optional<double> draw);
    /// The next few draws, ahead of those.
    test_game& draws(std::initializer_list<double> next);

    /// What is to be seen, bottom to top: all that meets the stage, from the topmost full-screen picture up.
    std::vector<stage_entry> seen() const;
    std::vector<rect> boxes_of(std::string_view asset) const;
    rect box_of(std::string_view asset, std::size_t nth = 0) const;
    point place_of(std::string_view asset, std::size_t nth = 0) const;
    bool shows(std::string_view asset) const { return !boxes_of(asset).empty(); }
    std::vector<std::string> texts() const;
    /// The texts to be seen that overrun their fields or lack a glyph.
    std::vector<std::string> misfits() const;

    /// The names of the sounds started since this was last asked.
    std::vector<std::string> sounds();
    const std::string& music() const { return running->audio.music(); }
    game_state saved();

    /// For the lifecycle, the billing client and screenshots.
    driver& app() { return *running; }
    const scratch_folder& save_folder() const { return folder; }

private:
    void launch(date_time now);

    scratch_folder folder;
    std::string language_code;
    std::optional<driver> running;
};

} // namespace quillmoor
