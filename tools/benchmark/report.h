// The benchmark's measurements, and how each is set beside its limit.
#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace quillmoor {

class report {
public:
    void add(std::string_view what, double measured, double at_most, std::string_view unit);
    bool all_within_limits() const { return within; }

private:
    bool within = true;
};

/// In this process, with the game's real window code.
void measure_frames(report& results);
/// Only the map's or the battles' part of that, in all battles or in one.
void measure_map_frames(report& results);
void measure_battle_frames(report& results);
void measure_one_fight(report& results, int point_number, int dragon_kind);
void measure_memory(report& results);
/// Of build/quillmoor itself, watched from outside.
void measure_process(report& results);

double median(std::vector<double> values);

template <class Work>
double milliseconds_of(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace quillmoor
