/*
 * Runs the game's driver on a scratch folder: a save may be put there first, then taps and time go
 * in, and stage entries, sounds and the stored save are read back. Lookups by picture or text go
 * through seen(), and a failed one throws with the stage's contents. The action methods return the
 * game itself, so calls chain and run from left to right. A relaunch replaces the driver but keeps
 * the folder, which is how progress carries over.
 */
#include "support/test_game.h"

#include "core/fixtures.h"
#include "core/save_format.h"

#include <stdexcept>

namespace quillmoor {

namespace {

// Texts are listed in quotes and pictures by bare name, so the message tells the two apart.
[[noreturn]] void not_seen(std::string_view wanted, const std::vector<stage_entry>& entries) {
    std::string message = "not on the stage: " + std::string{wanted} + "\nwhich shows:";
    for (const stage_entry& entry : entries) {
        message += entry.asset.empty() ? " \"" + entry.text + '"' : ' ' + entry.asset;
    }
    throw std::runtime_error(message);
}

} // namespace

date_time test_launch() {
    return on(std::chrono::March / 5, 14, 20);
}

game_state past_the_tutorial() {
    game_state state = new_game(test_launch());
    state.progress.first_time = tutorial_stage::done;
    state.progress.backup10 = true;
    return state;
}

test_game::test_game(std::string lang) : language_code(std::move(lang)) {
    launch(test_launch());
}

test_game::test_game(const game_state& state, std::string lang) : language_code(std::move(lang)) {
    // The save has to be in the folder before the driver is launched on it.
    folder.write("save.json", write_save(state));
    launch(test_launch());
    start();
}

void test_game::launch(date_time now) {
    // emplace destroys the old driver before it builds the new one, so two drivers never hold the
    // folder at once.
    running.emplace(driver_options{.save_dir = folder.path(), .lang = language_code, .now = now});
}

test_game& test_game::relaunch(game_time later) {
    // The new time is read from the old driver's clock before launch() destroys that driver.
    launch(running->machine.now() + std::chrono::floor<std::chrono::milliseconds>(later));
    return start();
}

test_game& test_game::start() {
    return wait(1400ms).tap(choose_language(language_code).picture("start2_btn"));
}

test_game& test_game::tap_text(std::string_view text, std::size_t nth) {
    for (const stage_entry& entry : seen()) {
        // nth goes down only on a matching text: with nth 1 the first match lowers it to 0 and the
        // second is tapped.
        if (entry.text == text && nth-- == 0) {
            // Clipping the box to the stage puts the touch on the part in view when an entry hangs
            // over the edge.
            return tap(entry.box.common(stage_area).centre());
        }
    }
    not_seen(text, seen());
}

test_game& test_game::tap(point at) {
    running->tap(at);
    return *this;
}

test_game& test_game::drag(point from, point to) {
    running->stage.press(from);
    running->stage.move(to);
    running->stage.release(to);
    return *this;
}

test_game& test_game::wait(game_time span) {
    running->loop.advance(span);
    return *this;
}

test_game& test_game::wait_for(std::string_view asset, game_time at_most) {
    // The stage is checked before the first tick, so a picture already there costs no game time.
    for (game_time waited{}; !shows(asset); waited += display_tick) {
        if (waited >= at_most) {
            not_seen(asset, seen());
        }
        wait(display_tick);
    }
    return *this;
}

test_game& test_game::luck(std::optional<double> draw) {
    running->roll.hold(draw);
    return *this;
}

test_game& test_game::draws(std::initializer_list<double> next) {
    running->roll.load(next);
    return *this;
}

std::vector<stage_entry> test_game::seen() const {
    return entries_of(uncovered(running->stage.visible_scene()));
}

std::vector<rect> test_game::boxes_of(std::string_view asset) const {
    std::vector<rect> boxes;
    for (const stage_entry& entry : seen()) {
        if (entry.asset == asset) {
            boxes.push_back(entry.box);
        }
    }
    return boxes;
}

rect test_game::box_of(std::string_view asset, std::size_t nth) const {
    const std::vector<rect> boxes = boxes_of(asset);
    if (nth >= boxes.size()) {
        // not_seen() does not return, so the index below is in range.
        not_seen(asset, seen());
    }
    return boxes[nth];
}

point test_game::place_of(std::string_view asset, std::size_t nth) const {
    return box_of(asset, nth).common(stage_area).centre();
}

std::vector<std::string> test_game::texts() const {
    std::vector<std::string> found;
    for (const stage_entry& entry : seen()) {
        if (entry.asset.empty()) {
            found.push_back(entry.text);
        }
    }
    return found;
}

std::vector<std::string> test_game::misfits() const {
    std::vector<std::string> found;
    for (const stage_entry& entry : seen()) {
        if (!entry.fits) {
            found.push_back(entry.text);
        }
    }
    return found;
}

std::vector<std::string> test_game::sounds() {
    std::vector<std::string> names;
    for (const started_sound& sound : running->audio.take_started()) {
        names.push_back(sound.asset);
    }
    return names;
}

game_state test_game::saved() {
    // The save is read with the English catalogue whatever language the game runs in; value()
    // throws when nothing has been saved yet.
    return read_save(running->store.read("save").value(), english_catalogue(), running->machine.now());
}

} // namespace quillmoor
