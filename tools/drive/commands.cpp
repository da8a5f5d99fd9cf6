/*
 * Turns one line of text into an action on the driver and a line of JSON. run_command wraps the
 * line in arguments, from which carry_out takes the command's name and then whatever that command
 * needs, word by word. A missing or unusable word is thrown as an exception, and run_command turns
 * it into the error answer, so a bad line does not end the session.
 */
#include "drive/commands.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace quillmoor {
namespace {

using json = nlohmann::ordered_json;

// Reads a command's words from left to right. Each call uses up what it returns, so the order of
// calls is the order of the words on the line.
class arguments {
public:
    explicit arguments(const std::string& line) : in(line) {}

    template <class Value>
    Value next(const char* what) {
        Value value{};
        if (!(in >> value)) {
            throw std::invalid_argument(std::string{"expected "} + what);
        }
        return value;
    }

    // Braces evaluate from left to right, so X is read before Y.
    point place() { return {next<double>("X"), next<double>("Y")}; }

    std::string rest(const char* what) {
        std::string text;
        std::getline(in >> std::ws, text);
        // Leading blanks are already skipped, and blanks inside stay, so a file name may contain
        // spaces. For an empty text find_last_not_of gives npos, and adding 1 wraps it to 0, which
        // erase accepts.
        text.erase(text.find_last_not_of(" \t\r") + 1);
        if (text.empty()) {
            throw std::invalid_argument(std::string{"expected "} + what);
        }
        return text;
    }

private:
    std::istringstream in;
};

json describe(const stage_entry& entry) {
    // Starts with a number, so the JSON library makes it an array; the lists of pairs below start
    // with strings and become objects.
    const json box = {entry.box.x, entry.box.y, entry.box.width, entry.box.height};
    if (!entry.asset.empty()) {
        return {{"asset", entry.asset}, {"box", box}};
    }
    // Room for eight hexadecimal digits and the closing null; 255 comes out as 0000FF.
    std::array<char, 9> colour{};
    std::snprintf(colour.data(), colour.size(), "%06X", entry.colour);
    return {{"text", entry.text}, {"color", colour.data()}, {"box", box}, {"fits", entry.fits}};
}

json list_stage(driver& game) {
    json entries = json::array();
    for (const stage_entry& entry : entries_of(game.stage.visible_scene())) {
        entries.push_back(describe(entry));
    }
    return {{"stage", entries}};
}

// Taking the sounds empties the record, so a second call straight afterwards lists none.
json list_sounds(driver& game) {
    json sounds = json::array();
    for (const started_sound& sound : game.audio.take_started()) {
        sounds.push_back({{"asset", sound.asset}, {"volume", sound.volume}, {"loop", sound.loop}});
    }
    return {{"sounds", sounds}};
}

void wait(driver& game, arguments& words) {
    const std::chrono::duration<double, std::milli> span{words.next<double>("MS")};
    // Checked before rounding, because a huge number would not fit the whole-number count of
    // game_time. Both 0 and a full year are allowed.
    if (span < 0ms || span > std::chrono::years{1}) {
        throw std::invalid_argument("MS is out of range");
    }
    game.loop.advance(std::chrono::round<game_time>(span));
}

void luck(driver& game, arguments& words) {
    const auto word = words.next<std::string>("U or off");
    if (word == "off") {
        game.roll.hold({});
        return;
    }
    // The word was read as text because it may be "off"; here it is parsed afresh as a number.
    // 0.25 is accepted, 1 is not.
    const auto draw = arguments{word}.next<double>("U or off");
    if (draw < 0 || draw >= 1) {
        throw std::invalid_argument("U must be at least 0 and less than 1");
    }
    game.roll.hold(draw);
}

void billing(driver& game, arguments& words) {
    const std::map<std::string, billing_step> steps{{"init", billing_step::init},
                                                    {"purchase", billing_step::purchase},
                                                    {"restore", billing_step::restore},
                                                    {"consume", billing_step::consume}};
    const bool says_fail = words.next<std::string>("fail") == "fail";
    const auto step = steps.find(words.next<std::string>("a step"));
    if (!says_fail || step == steps.end()) {
        throw std::invalid_argument("expected billing fail init|purchase|restore|consume TEXT");
    }
    // TEXT is read before fail_once is entered, so a line without it arms no failure.
    game.billing.fail_once(step->second, words.rest("TEXT"));
}

json carry_out(driver& game, arguments& words) {
    const auto command = words.next<std::string>("a command");
    if (command == "stage") {
        return list_stage(game);
    }
    if (command == "sounds") {
        return list_sounds(game);
    }
    if (command == "press") {
        game.stage.press(words.place());
    } else if (command == "move") {
        game.stage.move(words.place());
    } else if (command == "release") {
        game.stage.release(words.place());
    } else if (command == "tap") {
        game.tap(words.place());
    } else if (command == "wait") {
        wait(game, words);
    } else if (command == "back") {
        game.machine.back_pressed.raise();
    } else if (command == "activate" || command == "deactivate") {
        game.set_active(command == "activate");
    } else if (command == "luck") {
        luck(game, words);
    } else if (command == "billing") {
        billing(game, words);
    } else if (command == "shot") {
        game.shot(words.rest("FILE"));
    } else if (command == "picture") {
        // Read in a statement of its own, since the order in which a call's arguments are
        // evaluated is not fixed. NAME ends at the first blank; FILE takes the rest.
        const auto name = words.next<std::string>("NAME");
        game.shot_of_picture(name, words.rest("FILE"));
    } else {
        throw std::invalid_argument("unknown command: " + command);
    }
    // Commands that act without reporting anything answer {}.
    return json::object();
}

} // namespace

std::string run_command(driver& game, const std::string& line) {
    json answer;
    try {
        arguments words{line};
        answer = carry_out(game, words);
    } catch (const std::exception& error) {
        answer = {{"error", error.what()}};
    }
    // Outside the try block, so a failed command waits for the store too.
    game.store.wait();
    // An indent of -1 keeps the answer on one line. Bytes that are not valid UTF-8 are replaced
    // instead of throwing, which matters because an error can repeat the caller's own words.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

} // namespace quillmoor
