// What the dragon's belongings are worth: the devil coins that recycling pays, and what wearing a piece would change.
#pragma once

#include "core/inventory.h"

namespace quillmoor {

constexpr int recycling_price(const dragon_equ& piece) {
    return 2 * piece.qualityy;
}

/// For one unit of the stack.
constexpr int recycling_price(const dragon_item& stack) {
    return 2 * stack.lv;
}

constexpr int recycling_price(const dragon_skills& card) {
    return 10 * card.lv;
}

/// How each equipment bonus would move if the piece took its part's slot.
stats equ_compare(const equ_slots& worn, const dragon_equ& piece);

} // namespace quillmoor
