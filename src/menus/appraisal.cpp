/*
 * Finds what wearing a piece would change by totalling the worn set and a copy with the piece
 * swapped in.
 */
#include "menus/appraisal.h"

namespace quillmoor {

stats equ_compare(const equ_slots& worn, const dragon_equ& piece) {
    equ_slots tried_on = worn;
    tried_on.at(slot_of(piece.sortt)) = piece;

    const stats now = equ_bonus(worn);
    stats change = equ_bonus(tried_on);
    for (const attribute kind : all_attributes) {
        change[kind] -= now[kind];
    }
    return change;
}

} // namespace quillmoor
