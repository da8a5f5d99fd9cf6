/*
 * Prints each measurement beside its limit, and one miss makes the whole report fail for good.
 */
#include "benchmark/report.h"

#include <algorithm>
#include <iomanip>
#include <iostream>

namespace quillmoor {

void report::add(std::string_view what, double measured, double at_most, std::string_view unit) {
    within = within && measured <= at_most;
    std::cout << std::left << std::setw(60) << what << std::right << std::fixed << std::setprecision(2) << std::setw(8)
              << measured << "  of" << std::setw(8) << at_most << ' ' << unit << (measured <= at_most ? "" : "   OVER")
              << std::endl;
}

double median(std::vector<double> values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    // Puts only the middle value in its place: index 2 of five, the upper middle of an even count.
    // The list must not be empty.
    std::ranges::nth_element(values, middle);
    return *middle;
}

} // namespace quillmoor
