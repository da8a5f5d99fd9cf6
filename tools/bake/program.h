// Runs another program. No shell stands between, so no file name can be taken for a command.
#pragma once

#include <string>
#include <vector>

namespace quillmoor::bake {

/// Finds the first word on the PATH, waits for it and gives all it printed, errors last. Throws if it cannot be started
/// or does not exit with 0.
std::string run_program(std::vector<std::string> command);

} // namespace quillmoor::bake
