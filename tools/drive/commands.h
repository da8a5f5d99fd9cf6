// The driver's command language: one command a line, one line of JSON in answer.
#pragma once

#include "drive/driver.h"

#include <string>

namespace quillmoor {

/// Answers once any save that the command caused is on disk. A command that cannot be carried out gives
/// {"error":"..."}.
std::string run_command(driver& game, const std::string& line);

} // namespace quillmoor
