// A quantity kept as two halves whose difference is its value. Rules look only at the value; the save holds both
// halves.
#pragma once

namespace quillmoor {

struct guarded_pair {
    double a = 0;
    double b = 0;

    constexpr double value() const { return a - b; }
    constexpr void gain(double amount) { b -= amount; }
    constexpr void pay(double amount) { b += amount; }
    constexpr void set(double amount) { *this = {.a = amount, .b = 0}; }

    bool operator==(const guarded_pair&) const = default;
};

} // namespace quillmoor
