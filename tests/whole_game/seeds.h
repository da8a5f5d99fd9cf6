// The tests that try to break the game run once for each of a few seeds. QUILLMOOR_SEEDS=FIRST-LAST chooses others:
// 1-1000 is the full length of every one of them, and a single number repeats a run that failed.
#pragma once

#include <cstdlib>
#include <ranges>
#include <string>

namespace quillmoor {

inline auto seeds(int by_default) {
    const char* chosen = std::getenv("QUILLMOOR_SEEDS");
    const std::string range = chosen != nullptr ? chosen : "1-" + std::to_string(by_default);
    const std::size_t dash = range.find('-');
    const int first = std::stoi(range);
    return std::views::iota(first, 1 + (dash == std::string::npos ? first : std::stoi(range.substr(dash + 1))));
}

} // namespace quillmoor
