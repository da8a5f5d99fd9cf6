// What a win may bring about once the battle is over: a devil chest every ten soul stones, a level's guardian, the
// request for a rating, and the closing scene at the last stone.
#pragma once

#include "core/catalogue.h"
#include "core/inventory.h"
#include "core/progress.h"
#include "core/purse.h"

#include <variant>
#include <vector>

namespace quillmoor {

enum class milestone { devil_chest, closing_scene, city_guardian, rating_prompt };

/// In the order in which they play. A chest holds back the guardian and the prompt until a later win, and a guardian
/// holds back the prompt.
std::vector<milestone> milestones_due(const progress_state& progress, const purse_state& purse, int enemy_lv);

struct devil_coins {
    int amount = 0;
};

/// Items come with their count.
using chest_reward = std::variant<dragon_skills, dragon_item, devil_coins, dragon_equ>;

/// Pays the next chest and returns what was in it; std::out_of_range when all ten have been opened.
chest_reward open_chest(progress_state& progress, purse_state& purse, inventory& owned, const catalogue& known);

/// Pays the thanks for a rating; the prompt never comes again.
void accept_rating(progress_state& progress, purse_state& purse);

} // namespace quillmoor
