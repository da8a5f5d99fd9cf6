/*
 * Does the arithmetic of boxes whose right and bottom edges lie outside them. Scaling rounds
 * outward, and cutting builds on it: the box is scaled down to count grid squares, and each square
 * is scaled up again.
 */
#include "bake/pictures/box.h"

#include <algorithm>
#include <cmath>

namespace quillmoor::bake {
namespace {

/// Keeps 3 times a third from counting as a little more or less than 1.
constexpr double tolerance = 1e-6;

int round_down(double value) {
    return static_cast<int>(std::floor(value + tolerance));
}

int round_up(double value) {
    // 1.2 gives 2, but 1.0000001 gives 1, by the tolerance.
    return -round_down(-value);
}

} // namespace

box box::within(const box& other) const {
    // Boxes that do not meet give one with crossed edges, which `empty()` recognizes.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

box box::joined(const box& other) const {
    // An empty box has no say; otherwise a default one would stretch the result to (0, 0).
    if (empty() || other.empty()) {
        return empty() ? other : *this;
    }
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

box box::scaled(double scale) const {
    return {round_down(left * scale), round_down(top * scale), round_up(right * scale), round_up(bottom * scale)};
}

std::vector<box> box::cut(int side) const {
    std::vector<box> pieces;
    const box squares = scaled(1.0 / side);
    for (int row = squares.top; row < squares.bottom; ++row) {
        for (int column = squares.left; column < squares.right; ++column) {
            // From 100 to 300 with side 128, the pieces are 100 to 128, 128 to 256 and 256 to 300.
            pieces.push_back(within(box{column, row, column + 1, row + 1}.scaled(side)));
        }
    }
    return pieces;
}

} // namespace quillmoor::bake
