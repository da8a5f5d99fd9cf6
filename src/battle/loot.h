// The generators of items, equipment and skill cards. They only make the thing: a battle or a race puts it into the
// inventory, the lottery onto its board. Levels run from 1 to `max_enemy_lv`.
#pragma once

#include "core/catalogue.h"
#include "core/records.h"
#include "platform/dice.h"

namespace quillmoor {

/// One unit of an item from the level's band.
dragon_item make_item(int level, const catalogue& lists, dice& roll);
/// A lottery cell's item: from the level's band or a neighbouring one, and one time in ten a stack of ten.
dragon_item make_board_item(int level, const catalogue& lists, dice& roll);

/// The grade `equ_lv`, 1..4, lifts the least that an attribute can be worth and the level the piece may start at.
dragon_equ make_equ(int level, int equ_lv, dice& roll);

/// One card; every skill of the level or below is equally likely.
dragon_skills make_skills(int level, const catalogue& lists, dice& roll);

} // namespace quillmoor
