// What it costs to raise a piece of equipment by a level, and what may come of the attempt.
#pragma once

#include "core/inventory.h"
#include "platform/dice.h"

#include <cstddef>

namespace quillmoor {

enum class upgrade_result { too_few_coins, raised, destroyed };

/// Both are for a piece below the top level. The chance is in percent.
double weapon_up_cost(const dragon_equ& piece);
int upgrade_chance(const dragon_equ& piece);

/// The coins are gone whatever the roll; a failed attempt also destroys the piece.
upgrade_result try_upgrade(inventory& owned, std::size_t equ_c, guarded_pair& devilcoin_num, dice& roll);

} // namespace quillmoor
