/*
 * Makes random loot from two tables: one by level, which bounds the item numbers, body parts and
 * attribute counts, and one by equipment grade, which bounds attribute values and the starting
 * level. Items and skill cards are copied from the catalogue with their count set here, while
 * equipment is built up draw by draw. All chance comes from the dice passed in, so the order of
 * the draws is part of the result.
 */
#include "battle/loot.h"

#include "core/world_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace quillmoor {
namespace {

struct loot_level {
    /// The catalogue numbers of the items that drop.
    int first_item = 0;
    // Inclusive, as are the other upper bounds in these tables.
    int last_item = 0;
    /// The last body part that a piece can be for.
    body_part last_part = body_part::wing;
    int fewest_attributes = 0;
    int most_attributes = 0;
};

struct equ_grade {
    /// The least that an attribute can be worth, in tenths of the most.
    int least_tenths = 0;
    // The starting level is drawn from 1 up to this.
    int highest_lv = 1;
};

using enum body_part;

// clang-format off
constexpr std::array<loot_level, max_enemy_lv> loot_levels{{
    {.first_item =   1, .last_item =   6, .last_part = wing,  .fewest_attributes = 1, .most_attributes = 1},
    {.first_item =  21, .last_item =  26, .last_part = wing,  .fewest_attributes = 1, .most_attributes = 2},
    {.first_item =  41, .last_item =  43, .last_part = wing,  .fewest_attributes = 3, .most_attributes = 3},
    {.first_item =  61, .last_item =  64, .last_part = wing,  .fewest_attributes = 3, .most_attributes = 4},
    {.first_item =  81, .last_item =  83, .last_part = wing,  .fewest_attributes = 3, .most_attributes = 5},
    {.first_item = 101, .last_item = 104, .last_part = wing,  .fewest_attributes = 4, .most_attributes = 6},
    {.first_item = 121, .last_item = 123, .last_part = heart, .fewest_attributes = 5, .most_attributes = 7},
    {.first_item = 141, .last_item = 144, .last_part = heart, .fewest_attributes = 6, .most_attributes = 7},
    {.first_item = 161, .last_item = 165, .last_part = heart, .fewest_attributes = 6, .most_attributes = 7},
    {.first_item = 181, .last_item = 182, .last_part = heart, .fewest_attributes = 6, .most_attributes = 7},
}};
// clang-format on

constexpr std::array equ_grades{
    equ_grade{.least_tenths = 0, .highest_lv = 1},
    equ_grade{.least_tenths = 3, .highest_lv = 3},
    equ_grade{.least_tenths = 5, .highest_lv = 6},
    equ_grade{.least_tenths = 8, .highest_lv = 8},
};

// Turns the sum of a piece's attribute values into stars, rounded up: 70 points give one star, 71
// give two.
constexpr double points_per_star = 70;

// Levels count from 1 and the table from 0. A level outside the table throws std::out_of_range.
const loot_level& loot_of(int level) {
    return loot_levels.at(static_cast<std::size_t>(level - 1));
}

// Both ends are included: for 21 to 26 it adds a roll of 1..6 to 20.
int roll_between(int least, int most, dice& roll) {
    return least - 1 + roll.roll(most - least + 1);
}

/// As `roll_between`, but something that can only be 1 costs no draw.
int roll_count(int least, int most, dice& roll) {
    return most == 1 ? 1 : roll_between(least, most, roll);
}

// Of 100 rolls, 90 add nothing, 8 add one and 2 add two.
int quality_bonus(dice& roll) {
    const int percent = roll.percent();
    if (percent <= 90) {
        return 0;
    }
    return percent <= 98 ? 1 : 2;
}

// The most is ten times the quality. The lowest grade draws a whole number from 1 up to it; the
// others draw a fraction between their floor and the whole. With quality 5 and a floor of 3
// tenths, a uniform draw of 0.5 gives 6.5 tenths of 50, which is 32.5 and rounds up to 33.
double attribute_value(int qualityy, const equ_grade& grade, dice& roll) {
    const int most = 10 * qualityy;
    if (grade.least_tenths == 0) {
        return roll.roll(most);
    }
    const double tenths = roll.uniform() * (10 - grade.least_tenths) + grade.least_tenths;
    return std::ceil(tenths / 10 * most);
}

} // namespace

dragon_item make_item(int level, const catalogue& lists, dice& roll) {
    const loot_level& band = loot_of(level);
    dragon_item made = lists.item(roll_between(band.first_item, band.last_item, roll));
    made.num.set(1);
    return made;
}

dragon_item make_board_item(int level, const catalogue& lists, dice& roll) {
    // The step is -1, 0 or 1. On level 1 a step down stays in band 1, which therefore comes up two
    // times in three; on the top level it is the band below that does.
    const int step = roll.roll(3) - 2;
    // The top level has no band above it, and leans to the one below instead.
    const int band = level == max_enemy_lv ? level - 1 + std::max(step, 0) : std::max(level + step, 1);
    dragon_item made = make_item(band, lists, roll);
    if (roll.roll(10) == 1) {
        made.num.set(10);
    }
    return made;
}

dragon_equ make_equ(int level, int equ_lv, dice& roll) {
    const loot_level& odds = loot_of(level);
    const equ_grade& grade = equ_grades.at(static_cast<std::size_t>(equ_lv - 1));

    dragon_equ piece;
    // The roll is used directly as the enum's value, so the parts that may drop must be numbered
    // from 1 up to `last_part` without a gap.
    piece.sortt = static_cast<body_part>(roll.roll(static_cast<int>(odds.last_part)));
    piece.qualityy = level + quality_bonus(roll);
    piece.lv_up_num = piece.qualityy;

    double points = 0;
    for (int left = roll_count(odds.fewest_attributes, odds.most_attributes, roll); left > 0; --left) {
        // Drawn afresh each time, so one piece can carry the same attribute more than once, as
        // separate entries.
        const auto att = static_cast<attribute>(roll.roll(static_cast<int>(all_attributes.size())));
        const double att_num = attribute_value(piece.qualityy, grade, roll);
        piece.attributes.push_back({.att = att, .att_num = att_num});
        points += att_num;
    }
    piece.star = static_cast<int>(std::ceil(points / points_per_star));
    // The first grade starts at level 1 without a draw; the third draws from 1 to 6.
    piece.lv = roll_count(1, grade.highest_lv, roll);
    return piece;
}

// Collects the numbers of the skills within reach first, so that one roll over them gives each the
// same chance. At least one skill must be of the level or below.
dragon_skills make_skills(int level, const catalogue& lists, dice& roll) {
    std::vector<int> candidates;
    for (const dragon_skills& entry : lists.skills_list()) {
        if (entry.lv <= level) {
            candidates.push_back(entry.no);
        }
    }
    const int chosen = roll.roll(static_cast<int>(candidates.size()));
    dragon_skills made = lists.skill(candidates.at(static_cast<std::size_t>(chosen - 1)));
    made.num.set(1);
    return made;
}

} // namespace quillmoor
