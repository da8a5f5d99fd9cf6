/*
 * Starts a program with g_spawn_sync, waits, and returns its standard output followed by its
 * standard error, or throws with that text if it failed.
 */
#include "bake/program.h"

#include <glib.h>

#include <stdexcept>

namespace quillmoor::bake {

std::string run_program(std::vector<std::string> command) {
    // The pointers lead into command's strings, so command must stay unchanged until the call
    // returns.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (auto& word : command) {
        arguments.push_back(word.data());
    }
    // A null ends the list for g_spawn_sync.
    arguments.push_back(nullptr);

    char* output = nullptr;
    char* errors = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &output, &errors,
                      &status, nullptr)) {
        throw std::runtime_error(command.front() + " cannot be started; is it installed?");
    }
    std::string printed = std::string(output) + errors;
    g_free(output);
    g_free(errors);
    if (!g_spawn_check_wait_status(status, nullptr)) {
        throw std::runtime_error(command.front() + " failed: " + printed);
    }
    return printed;
}

} // namespace quillmoor::bake
