// The game's only source of chance. Every roll is made from one uniform draw, so a test that loads the draws decides
// every roll.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <random>

namespace quillmoor {

class dice {
public:
    explicit dice(std::uint64_t seed = 0) : engine(seed) {}

    /// A number in [0, 1).
    double uniform();
    /// The draw times `sides`, rounded up: always 1..sides, even for a draw of 0.
    int roll(int sides);
    int percent() { return roll(100); }
    /// The draw times `count`, rounded down: 0..count - 1.
    int index(int count);

    /// Makes every draw give `draw`, until called with nothing.
    void hold(std::optional<double> draw) { held = draw; }
    /// Sets the next few draws; they come before a held one.
    void load(std::initializer_list<double> draws) { loaded.assign(draws); }

private:
    std::mt19937_64 engine;
    std::optional<double> held;
    std::deque<double> loaded;
};

} // namespace quillmoor
