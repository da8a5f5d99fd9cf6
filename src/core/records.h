// The three things a dragon can own: pieces of equipment, items and skill cards. The enumerations carry the numbers
// that the save holds.
#pragma once

#include "core/guarded_pair.h"
#include "core/stats.h"

#include <string>
#include <vector>

namespace quillmoor {

enum class body_part { claw = 1, tooth, scale, tail, wing, heart };

struct equ_attribute {
    attribute att = attribute::maxhp;
    /// In points; see `per_point`.
    double att_num = 0;

    bool operator==(const equ_attribute&) const = default;
};

inline constexpr int max_equ_lv = 9;

struct dragon_equ {
    body_part sortt = body_part::claw;
    int star = 1;
    int qualityy = 1;
    /// One to seven; a kind may come more than once.
    std::vector<equ_attribute> attributes;
    int lv = 1;
    /// What every attribute gains at each upgrade.
    int lv_up_num = 1;

    bool operator==(const dragon_equ&) const = default;
};

enum class item_kind {
    hp_potion = 1,
    mp_potion,
    hp_mp_potion,
    attack_boost,
    damage_guard,
    poison_cure,
    burn_cure,
    icy_cure,
};

/// A stack of items or, with a count of 0, an entry of the catalogue.
struct dragon_item {
    item_kind sortt = item_kind::hp_potion;
    /// The catalogue number, which alone says what the item is.
    int no = 0;
    int lv = 0;
    guarded_pair num;
    std::string namee;
    std::string dsc;

    bool operator==(const dragon_item&) const = default;
};

enum class skill_family {
    move_spd = 1,
    cri_rate,
    lucky,
    hprecover,
    mprecover,
    potion_up,
    wall,
    anger,
    field,
    focus,
    hit,
    dodge,
    poison_breath,
    burn,
    battlespirit,
    battlespirit_2,
    hugegod,
    hugespirit,
};

/// A stack of skill cards, an equipped card or, with a count of 0, an entry of the catalogue.
struct dragon_skills {
    /// The catalogue number, which alone says what the skill is.
    int no = 0;
    skill_family sortt = skill_family::move_spd;
    /// The lowest enemy level or lottery tier that can yield the card.
    int lv = 0;
    guarded_pair num;
    std::string namee;
    std::string dsc;

    bool operator==(const dragon_skills&) const = default;
};

} // namespace quillmoor
