// What a won battle pays: loot, the point and its soul stone, EXP, and at most one level.
#pragma once

#include "core/catalogue.h"
#include "core/dragon.h"
#include "core/inventory.h"
#include "core/progress.h"
#include "core/purse.h"
#include "platform/dice.h"
#include "world/enemy.h"

#include <optional>

namespace quillmoor {

/// An item and a skill card never drop together. Both are given as the stack that they joined.
struct spoils {
    std::optional<dragon_equ> piece;
    std::optional<dragon_item> item;
    std::optional<dragon_skills> card;
};

/// Rolls what the enemy drops, and puts it into the inventory.
spoils take_spoils(const enemy_state& enemy, int skills_lucky, inventory& owned, const catalogue& known, dice& roll);

/// Raises the point's capture state to the difficulty's. A first capture pays its soul stone in the same step, so that
/// no save can hold the one without the other; returns whether this was one.
bool capture_point(const enemy_state& enemy, capture_states& gastat, purse_state& purse);

struct experience {
    double gaexp_temp = 0;
    /// What each stat gained, if the dragon rose a level.
    std::optional<int> lv_up_num;
};

/// EXP enough for a further level is kept until the next win.
experience gain_experience(const enemy_state& enemy, dragon_state& dragon);

} // namespace quillmoor
