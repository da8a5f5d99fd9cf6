/*
 * Plays the game from standard input: each line is run as a command and its answer printed, until
 * the input ends or the game quits. The options are read first, and an unusable one ends the
 * program with the usage text on standard error.
 */
#include "drive/commands.h"
#include "drive/driver.h"

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>

namespace quillmoor {
namespace {

constexpr const char* usage =
    "usage: quillmoor-drive --save-dir DIR [--lang CODE] [--now 2026-03-05T14:20:00] [--seed N]";

date_time parse_local_time(const std::string& text) {
    std::tm fields{};
    if (std::istringstream in{text}; !(in >> std::get_time(&fields, "%Y-%m-%dT%H:%M:%S"))) {
        throw std::invalid_argument(usage);
    }
    // std::tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
    return from_local({.date = std::chrono::year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday,
                       .hour = fields.tm_hour,
                       .minute = fields.tm_min,
                       .second = fields.tm_sec});
}

driver_options parse_options(std::span<char*> words) {
    driver_options options{.now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())};
    for (; words.size() >= 2; words = words.subspan(2)) {
        const std::string name = words[0];
        const std::string value = words[1];
        if (name == "--save-dir") {
            options.save_dir = value;
        } else if (name == "--lang") {
            options.lang = value;
        } else if (name == "--now") {
            // An unreadable time throws the usage text by itself.
            options.now = parse_local_time(value);
        } else if (name != "--seed" || !(std::istringstream{value} >> options.seed)) {
            // Reached by an unknown name or an unreadable seed; a good seed is stored by the
            // condition itself. The pair stays in words, as does a last name without a value, and
            // the check below refuses both.
            break;
        }
    }
    if (!words.empty() || options.save_dir.empty()) {
        throw std::invalid_argument(usage);
    }
    return options;
}

} // namespace
} // namespace quillmoor

int main(int argc, char** argv) {
    try {
        quillmoor::driver game{quillmoor::parse_options({argv + 1, argv + argc})};
        // Asks about quitting first, so no further line is read once the game has quit.
        for (std::string line; !game.machine.quitting() && std::getline(std::cin, line);) {
            // endl flushes, so a caller on a pipe gets each answer before sending its next line.
            std::cout << quillmoor::run_command(game, line) << std::endl;
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "quillmoor-drive: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
