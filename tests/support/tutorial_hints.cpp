/*
 * Finds which arrow picture is on the stage and turns it into a tap, 100 units to the right or
 * left of a sideways arrow.
 */
#include "support/tutorial_hints.h"

namespace quillmoor {
namespace {

constexpr std::string_view arrow_right = "red_arrow_pic0";
constexpr std::string_view arrow_left = "red_arrow_pic1";
constexpr std::string_view arrow_up = "red_arrow_pic2";

} // namespace

bool shows_a_hint(const test_game& game) {
    return game.shows(arrow_right) || game.shows(arrow_left) || game.shows(arrow_up);
}

void follow_hint(test_game& game) {
    if (game.shows(arrow_right)) {
        game.tap(game.place_of(arrow_right) + point{100, 0});
    } else if (game.shows(arrow_left)) {
        game.tap(game.place_of(arrow_left) - point{100, 0});
    } else {
        // Reached for the up arrow, but also when no arrow is shown, so ask shows_a_hint() first.
        game.tap(stage_area.centre()).wait(1500ms);
    }
}

} // namespace quillmoor
