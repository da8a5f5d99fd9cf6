/*
 * Decides which milestones a win has made due, and pays for the chest and the rating. Deciding
 * changes nothing: it compares the soul stones and captures with counters in the progress, where
 * `backup3` counts chests opened, `backup2` holds the last guardian level announced and `backup1`
 * is the place in the list of rating requests. Each counter has to move on once its milestone has
 * been handled, or the same one would be due again after the next win.
 */
#include "battle/milestones.h"

#include "world/enemy.h"

#include <array>

namespace quillmoor {
namespace {

/// Holds one thing: a skill card, five of an item, coins, or the heart.
struct devil_chest {
    // The soul stones that must be held; opening the chest does not spend them.
    int dss = 0;
    // Zero in a field means that the chest does not hold that thing.
    int skill_no = 0;
    int item_no = 0;
    int dc = 0;
    bool heart = false;
};

// clang-format off
/// By `backup3`.
constexpr std::array chests{
    devil_chest{.dss =  3, .skill_no = 1},
    devil_chest{.dss = 13, .item_no = 23},
    devil_chest{.dss = 23, .dc = 1000},
    devil_chest{.dss = 33, .skill_no = 23},
    devil_chest{.dss = 43, .item_no = 101},
    devil_chest{.dss = 53, .heart = true},
    devil_chest{.dss = 63, .dc = 4000},
    devil_chest{.dss = 73, .skill_no = 27},
    devil_chest{.dss = 83, .skill_no = 33},
    devil_chest{.dss = 93, .dc = 8000},
};
// clang-format on
constexpr double items_in_a_chest = 5;

/// The soul stones at which a rating is asked for, by `backup1`.
constexpr std::array rating_dss{5, 15, 35};
constexpr double rating_dp = 3;

dragon_equ chest_heart() {
    return {.sortt = body_part::heart,
            .star = 1,
            .qualityy = 6,
            .attributes = {{.att = attribute::maxhp, .att_num = 50}, {.att = attribute::maxmp, .att_num = 50}},
            .lv = 1,
            .lv_up_num = 6};
}

// With two chests opened, `backup3` is 2 and the next falls due at 23 stones. Past the last chest
// the size check stops the lookup.
bool chest_due(const progress_state& progress, double dss) {
    const auto step = static_cast<std::size_t>(progress.backup3);
    return step < chests.size() && dss >= chests.at(step).dss;
}

// Counts the captures of this level, not the stones in the purse. The level is checked first, so
// no guardian is looked up above the city levels.
bool guardian_due(const progress_state& progress, int enemy_lv) {
    return enemy_lv <= max_city_lv && progress.backup2 < enemy_lv &&
           dss_count(progress.gastat, enemy_lv) >= guardian_of(enemy_lv).threshold;
}

bool rating_due(const progress_state& progress, double dss) {
    const auto asked = static_cast<std::size_t>(progress.backup1);
    return asked < rating_dss.size() && dss >= rating_dss.at(asked);
}

} // namespace

std::vector<milestone> milestones_due(const progress_state& progress, const purse_state& purse, int enemy_lv) {
    const double dss = purse.dss_num.value();
    const bool chest = chest_due(progress, dss);
    // Settled before the list is built, because the prompt further down depends on it as well. At
    // most one chest is due per win, even if the stones would allow several.
    const bool guardian = !chest && guardian_due(progress, enemy_lv);

    std::vector<milestone> due;
    if (chest) {
        due.push_back(milestone::devil_chest);
    }
    // Neither held back by a chest or a guardian nor holding back the prompt.
    if (dss >= ponum && !progress.devil_first) {
        due.push_back(milestone::closing_scene);
    }
    if (guardian) {
        due.push_back(milestone::city_guardian);
    }
    if (!chest && !guardian && rating_due(progress, dss)) {
        due.push_back(milestone::rating_prompt);
    }
    return due;
}

chest_reward open_chest(progress_state& progress, purse_state& purse, inventory& owned, const catalogue& known) {
    const devil_chest& chest = chests.at(static_cast<std::size_t>(progress.backup3));
    // Moves on only after the lookup has succeeded, so a call with no chest left throws without
    // changing the progress.
    ++progress.backup3;

    if (chest.skill_no != 0) {
        owned.gain_skill(known.skill(chest.skill_no));
        return known.skill(chest.skill_no);
    }
    if (chest.item_no != 0) {
        dragon_item stack = known.item(chest.item_no);
        // The count is set on a copy, so the reward returned shows the five gained and not the
        // stack they joined.
        stack.num.set(items_in_a_chest);
        owned.gain_item(stack, items_in_a_chest);
        return stack;
    }
    if (chest.heart) {
        return owned.equ.emplace_back(chest_heart());
    }
    purse.devilcoin_num.gain(chest.dc);
    return devil_coins{chest.dc};
}

void accept_rating(progress_state& progress, purse_state& purse) {
    purse.devilpower_num.gain(rating_dp);
    // One past the last request, which makes `rating_due` false for good.
    progress.backup1 = static_cast<int>(rating_dss.size());
}

} // namespace quillmoor
