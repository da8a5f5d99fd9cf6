// Every item and skill that exists: what each does, and its entry with a name and description in the player's language.
#pragma once

#include "core/localised_strings.h"
#include "core/records.h"

#include <string_view>
#include <vector>

namespace quillmoor {

struct item_data {
    int no = 0;
    item_kind sortt = item_kind::hp_potion;
    int lv = 0;
    /// What a potion restores, before skills.
    int hp = 0;
    int mp = 0;
    /// The damage that a boost adds or a guard takes off, or the resistance in percent that a cure leaves.
    int amount = 0;
};

struct skill_data {
    int no = 0;
    skill_family sortt = skill_family::move_spd;
    int lv = 0;
    /// The figure in the description: tenths of a pixel for move speed, points for recovery, otherwise percent.
    int amount = 0;
    /// How the description ends.
    std::string_view suffix;
};

/// By catalogue number; std::out_of_range for a number that nothing has.
const item_data& item_data_of(int no);
const skill_data& skill_data_of(int no);

class catalogue {
public:
    explicit catalogue(const localised_strings& strings);

    /// The 43 items in the order of their numbers, which run in blocks of twenty by enemy level, with gaps.
    const std::vector<dragon_item>& item_list() const { return items; }
    /// The 73 skills in the order of their numbers.
    const std::vector<dragon_skills>& skills_list() const { return skills; }

    /// By catalogue number; std::out_of_range for a number that nothing has.
    const dragon_item& item(int no) const;
    const dragon_skills& skill(int no) const;

private:
    std::vector<dragon_item> items;
    std::vector<dragon_skills> skills;
};

} // namespace quillmoor
