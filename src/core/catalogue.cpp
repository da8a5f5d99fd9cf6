/*
 * Keeps the figures for items and skills in two constant tables and builds the player's entries
 * from them. The constructor walks both tables once, joins each row's localised text with its rank
 * and figures, and stores the results in the two lists. Game figures are then read from the tables
 * through the free functions, and names and descriptions from the lists through the members, with
 * the same numbers on both sides. These lookups share by_number, so an unknown number fails in the
 * same way everywhere. Language matters only to the lists, which keep the texts they were built
 * with.
 */
#include "core/catalogue.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace quillmoor {
namespace {

using enum item_kind;
using enum skill_family;

// clang-format off
constexpr std::array<item_data, 43> item_table{{
    {.no =   1, .sortt = hp_potion,    .lv =  1, .hp = 200},
    {.no =   2, .sortt = mp_potion,    .lv =  1, .mp = 100},
    {.no =   3, .sortt = hp_mp_potion, .lv =  2, .hp = 200, .mp = 100},
    {.no =   4, .sortt = attack_boost, .lv =  1, .amount = 10},
    {.no =   5, .sortt = damage_guard, .lv =  1, .amount = 10},
    {.no =   6, .sortt = poison_cure,  .lv =  1, .amount = 0},
    {.no =  21, .sortt = hp_potion,    .lv =  2, .hp = 500},
    {.no =  22, .sortt = mp_potion,    .lv =  2, .mp = 200},
    {.no =  23, .sortt = hp_mp_potion, .lv =  3, .hp = 500, .mp = 200},
    {.no =  24, .sortt = attack_boost, .lv =  2, .amount = 20},
    {.no =  25, .sortt = damage_guard, .lv =  2, .amount = 20},
    {.no =  26, .sortt = burn_cure,    .lv =  2, .amount = 0},
    {.no =  41, .sortt = attack_boost, .lv =  3, .amount = 30},
    {.no =  42, .sortt = damage_guard, .lv =  3, .amount = 30},
    {.no =  43, .sortt = poison_cure,  .lv =  3, .amount = 5},
    {.no =  44, .sortt = icy_cure,     .lv =  3, .amount = 0},
    {.no =  61, .sortt = hp_potion,    .lv =  4, .hp = 1000},
    {.no =  62, .sortt = mp_potion,    .lv =  4, .mp = 400},
    {.no =  63, .sortt = hp_mp_potion, .lv =  5, .hp = 1000, .mp = 400},
    {.no =  64, .sortt = burn_cure,    .lv =  4, .amount = 5},
    {.no =  81, .sortt = attack_boost, .lv =  5, .amount = 50},
    {.no =  82, .sortt = damage_guard, .lv =  5, .amount = 50},
    {.no =  83, .sortt = poison_cure,  .lv =  5, .amount = 10},
    {.no =  84, .sortt = icy_cure,     .lv =  5, .amount = 5},
    {.no = 101, .sortt = hp_potion,    .lv =  6, .hp = 2000},
    {.no = 102, .sortt = mp_potion,    .lv =  6, .mp = 800},
    {.no = 103, .sortt = hp_mp_potion, .lv =  7, .hp = 2000, .mp = 800},
    {.no = 104, .sortt = burn_cure,    .lv =  6, .amount = 10},
    {.no = 121, .sortt = attack_boost, .lv =  7, .amount = 100},
    {.no = 122, .sortt = damage_guard, .lv =  7, .amount = 100},
    {.no = 123, .sortt = poison_cure,  .lv =  7, .amount = 20},
    {.no = 124, .sortt = icy_cure,     .lv =  7, .amount = 10},
    {.no = 141, .sortt = hp_potion,    .lv =  8, .hp = 4000},
    {.no = 142, .sortt = mp_potion,    .lv =  8, .mp = 2000},
    {.no = 143, .sortt = hp_mp_potion, .lv =  9, .hp = 4000, .mp = 2000},
    {.no = 144, .sortt = burn_cure,    .lv =  8, .amount = 20},
    {.no = 161, .sortt = hp_potion,    .lv =  9, .hp = 6000},
    {.no = 162, .sortt = mp_potion,    .lv =  9, .mp = 3000},
    {.no = 163, .sortt = hp_mp_potion, .lv = 10, .hp = 6000, .mp = 3000},
    {.no = 164, .sortt = icy_cure,     .lv =  9, .amount = 20},
    {.no = 165, .sortt = poison_cure,  .lv =  9, .amount = 30},
    {.no = 181, .sortt = burn_cure,    .lv = 10, .amount = 30},
    {.no = 182, .sortt = icy_cure,     .lv = 10, .amount = 30},
}};

// The suffix is written out beside the amount and nothing derives one from the other, so a change
// to a figure has to be made in both. Rows stand by number, not by family or level: 23 is the
// weakest hprecover although 12 to 14 come before it. The array size must match the number of
// rows. A size too large would leave default rows at the end, numbered 0 with move_spd at level 0,
// and these would become extra entries and push the ranks of the real move_spd skills up.
constexpr std::array<skill_data, 73> skill_table{{
    {.no =  1, .sortt = move_spd,       .lv =  1, .amount =  1, .suffix = " +1"},
    {.no =  2, .sortt = move_spd,       .lv =  2, .amount =  2, .suffix = " +2"},
    {.no =  3, .sortt = move_spd,       .lv =  4, .amount =  4, .suffix = " +4"},
    {.no =  4, .sortt = move_spd,       .lv =  7, .amount =  6, .suffix = " +6"},
    {.no =  5, .sortt = move_spd,       .lv =  9, .amount =  8, .suffix = " +8"},
    {.no =  6, .sortt = cri_rate,       .lv =  3, .amount =  1, .suffix = " +1%"},
    {.no =  7, .sortt = cri_rate,       .lv =  5, .amount =  2, .suffix = " +2%"},
    {.no =  8, .sortt = cri_rate,       .lv =  8, .amount =  3, .suffix = " +3%"},
    {.no =  9, .sortt = lucky,          .lv =  3, .amount =  1, .suffix = " 1%"},
    {.no = 10, .sortt = lucky,          .lv =  6, .amount =  2, .suffix = " 2%"},
    {.no = 11, .sortt = lucky,          .lv =  9, .amount =  3, .suffix = " 3%"},
    {.no = 12, .sortt = hprecover,      .lv =  2, .amount =  2, .suffix = " +2"},
    {.no = 13, .sortt = hprecover,      .lv =  5, .amount =  3, .suffix = "  +3"},
    {.no = 14, .sortt = hprecover,      .lv =  8, .amount =  5, .suffix = " +5"},
    {.no = 15, .sortt = mprecover,      .lv =  2, .amount =  2, .suffix = " +2"},
    {.no = 16, .sortt = mprecover,      .lv =  5, .amount =  3, .suffix = " +3"},
    {.no = 17, .sortt = mprecover,      .lv =  8, .amount =  5, .suffix = " +5"},
    {.no = 18, .sortt = potion_up,      .lv =  1, .amount =  5, .suffix = " +5%"},
    {.no = 19, .sortt = potion_up,      .lv =  3, .amount = 10, .suffix = " +10%"},
    {.no = 20, .sortt = potion_up,      .lv =  5, .amount = 15, .suffix = " +15%"},
    {.no = 21, .sortt = potion_up,      .lv =  7, .amount = 20, .suffix = " +20%"},
    {.no = 22, .sortt = potion_up,      .lv =  9, .amount = 25, .suffix = " +25%"},
    {.no = 23, .sortt = hprecover,      .lv =  1, .amount =  1, .suffix = " +1"},
    {.no = 24, .sortt = mprecover,      .lv =  1, .amount =  1, .suffix = " +1"},
    {.no = 25, .sortt = wall,           .lv =  1, .amount =  3, .suffix = " +3%"},
    {.no = 26, .sortt = wall,           .lv =  3, .amount =  5, .suffix = " +5%"},
    {.no = 27, .sortt = wall,           .lv =  5, .amount =  8, .suffix = " +8%"},
    {.no = 28, .sortt = wall,           .lv =  7, .amount = 11, .suffix = " +11%"},
    {.no = 29, .sortt = wall,           .lv =  9, .amount = 15, .suffix = " +15%"},
    {.no = 30, .sortt = anger,          .lv =  1, .amount =  3, .suffix = " +3%"},
    {.no = 31, .sortt = anger,          .lv =  3, .amount =  5, .suffix = " +5%"},
    {.no = 32, .sortt = anger,          .lv =  5, .amount =  8, .suffix = " +8%"},
    {.no = 33, .sortt = anger,          .lv =  7, .amount = 11, .suffix = " +11%"},
    {.no = 34, .sortt = anger,          .lv =  9, .amount = 15, .suffix = " +15%"},
    {.no = 35, .sortt = field,          .lv =  1, .amount =  3, .suffix = " +3%"},
    {.no = 36, .sortt = field,          .lv =  3, .amount =  5, .suffix = " +5%"},
    {.no = 37, .sortt = field,          .lv =  5, .amount =  8, .suffix = " +8%"},
    {.no = 38, .sortt = field,          .lv =  7, .amount = 11, .suffix = " +11%"},
    {.no = 39, .sortt = field,          .lv =  9, .amount = 15, .suffix = " +15%"},
    {.no = 40, .sortt = focus,          .lv =  1, .amount =  3, .suffix = " +3%"},
    {.no = 41, .sortt = focus,          .lv =  3, .amount =  5, .suffix = " +5%"},
    {.no = 42, .sortt = focus,          .lv =  5, .amount =  8, .suffix = " +8%"},
    {.no = 43, .sortt = focus,          .lv =  7, .amount = 11, .suffix = " +11%"},
    {.no = 44, .sortt = focus,          .lv =  9, .amount = 15, .suffix = " +15%"},
    {.no = 45, .sortt = hit,            .lv =  2, .amount =  2, .suffix = " +2%"},
    {.no = 46, .sortt = hit,            .lv =  4, .amount =  4, .suffix = " +4%"},
    {.no = 47, .sortt = hit,            .lv =  6, .amount =  6, .suffix = " +6%"},
    {.no = 48, .sortt = hit,            .lv =  8, .amount =  8, .suffix = " +8%"},
    {.no = 49, .sortt = dodge,          .lv =  2, .amount =  2, .suffix = " +2%"},
    {.no = 50, .sortt = dodge,          .lv =  4, .amount =  4, .suffix = " +4%"},
    {.no = 51, .sortt = dodge,          .lv =  6, .amount =  6, .suffix = " +6%"},
    {.no = 52, .sortt = dodge,          .lv =  8, .amount =  8, .suffix = " +8%"},
    {.no = 53, .sortt = poison_breath,  .lv =  2, .amount =  2, .suffix = " +2%"},
    {.no = 54, .sortt = poison_breath,  .lv =  4, .amount =  4, .suffix = " +4%"},
    {.no = 55, .sortt = poison_breath,  .lv =  6, .amount =  6, .suffix = " +6%"},
    {.no = 56, .sortt = poison_breath,  .lv =  8, .amount =  8, .suffix = " +8%"},
    {.no = 57, .sortt = burn,           .lv =  1, .amount =  1, .suffix = " +1%"},
    {.no = 58, .sortt = burn,           .lv =  3, .amount =  3, .suffix = " +3%"},
    {.no = 59, .sortt = burn,           .lv =  5, .amount =  5, .suffix = " +5%"},
    {.no = 60, .sortt = burn,           .lv =  7, .amount =  7, .suffix = " +7%"},
    {.no = 61, .sortt = burn,           .lv =  9, .amount =  9, .suffix = " +9%"},
    {.no = 62, .sortt = battlespirit,   .lv =  3, .amount =  3, .suffix = " +3%"},
    {.no = 63, .sortt = battlespirit,   .lv =  6, .amount =  5, .suffix = " +5%"},
    {.no = 64, .sortt = battlespirit,   .lv =  9, .amount =  8, .suffix = " +8%"},
    {.no = 65, .sortt = battlespirit_2, .lv =  3, .amount =  3, .suffix = " +3%"},
    {.no = 66, .sortt = battlespirit_2, .lv =  6, .amount =  5, .suffix = " +5%"},
    {.no = 67, .sortt = battlespirit_2, .lv =  9, .amount =  8, .suffix = " +8%"},
    {.no = 68, .sortt = hugegod,        .lv =  4, .amount = 10, .suffix = " +10%"},
    {.no = 69, .sortt = hugegod,        .lv =  7, .amount = 20, .suffix = " +20%"},
    {.no = 70, .sortt = hugegod,        .lv = 10, .amount = 30, .suffix = " +30%"},
    {.no = 71, .sortt = hugespirit,     .lv =  4, .amount = 10, .suffix = " +10%"},
    {.no = 72, .sortt = hugespirit,     .lv =  7, .amount = 20, .suffix = " +20%"},
    {.no = 73, .sortt = hugespirit,     .lv = 10, .amount = 30, .suffix = " +30%"},
}};
// clang-format on

template <class Table>
const typename Table::value_type& by_number(const Table& rows, int no) {
    // Numbers have gaps, as between items 6 and 21, so a number cannot serve as an index and the
    // rows are searched from the front. If two rows shared a number, the later one could never be
    // found. The search needs nothing but a member called no, which is why it works for the
    // constant arrays and for the catalogue's vectors alike.
    const auto found = std::ranges::find(rows, no, &Table::value_type::no);
    if (found == rows.end()) {
        throw std::out_of_range("nothing in the catalogue has the number " + std::to_string(no));
    }
    // The reference points into the container that was passed in. For the constant tables it holds
    // for the whole run; for a catalogue's list it holds only as long as that catalogue does.
    return *found;
}

/// " L1" for the weakest of a kind or family, " L2" for the next, and so on.
std::string rank_suffix(const auto& table, const auto& entry) {
    // Counts the rows of the same kind whose level is no higher than this one's, the row itself
    // included, so the lowest gets 1. Item 43 is a poison_cure of level 3; items 6 and 43 match,
    // which makes it L2. Where the row stands in the table plays no part: skill 23 at level 1 is
    // L1 and skill 12 at level 2 is L2. Levels within a kind must differ, since two equal ones
    // would both get the higher rank and the lower would be skipped.
    const auto rank = std::ranges::count_if(
        table, [&](const auto& other) { return other.sortt == entry.sortt && other.lv <= entry.lv; });
    // The leading space lets the constructor append the result straight to a name.
    return " L" + std::to_string(rank);
}

// Gives the name without its rank, and the complete description. The HP, MP and amount texts are
// prepared for every row, but a case uses just those that suit its kind; the others would read 0,
// the default of a field that the table leaves out.
name_and_dsc item_texts(const item_data& item, const localised_strings& strings) {
    const std::string hp = "+ " + std::to_string(item.hp) + " HP";
    const std::string mp = "+ " + std::to_string(item.mp) + " MP";
    const std::string amount = std::to_string(item.amount);
    // The figure goes straight after the localised description, with no space added, so a space
    // before the plus sign has to come from the text itself. Item 43 ends in + 5%, and a cure with
    // amount 0 still shows + 0%.
    const auto cure = [&](const name_and_dsc& base) { return name_and_dsc{base.name, base.dsc + "+ " + amount + "%"}; };
    switch (item.sortt) {
    case hp_potion:
        return {strings.newbie31, hp};
    case mp_potion:
        return {strings.newbie32, mp};
    case hp_mp_potion:
        // For item 3 this gives + 200 HP ,+ 100 MP.
        return {strings.newbie33, hp + " ," + mp};
    case attack_boost:
        return {strings.newbie40, "+ " + amount + " " + strings.newbie39};
    case damage_guard:
        // The table stores a guard's amount as a positive number, just like a boost's. The minus
        // sign exists only in this text, so code that applies the figure must do the subtracting
        // itself.
        return {strings.newbie41, "- " + amount + " " + strings.newbie39};
    case poison_cure:
        return cure(strings.potion_dis_poison);
    case burn_cure:
        return cure(strings.potion_dis_burn);
    case icy_cure:
        return cure(strings.potion_dis_icy);
    }
    // Reached only by a kind that has no case above, which would leave its entries with a rank for
    // a name. The switch has no default label, so a compiler that warns about unhandled
    // enumerators can point to a newly added kind.
    return {};
}

} // namespace

// Needs no catalogue and no language, so rules can ask for figures without any texts. The
// reference stays valid for the whole run.
const item_data& item_data_of(int no) {
    return by_number(item_table, no);
}

// This is where the amount of a skill is found; the entries in the catalogue carry it only as part
// of their description.
const skill_data& skill_data_of(int no) {
    return by_number(skill_table, no);
}

// Walking the tables from front to back gives the lists their order. The count num is not set
// here, because these entries are patterns: the inventory copies one and sets the count on its
// copy.
catalogue::catalogue(const localised_strings& strings) {
    for (const item_data& row : item_table) {
        const name_and_dsc base = item_texts(row, strings);
        // Designated initialisers must follow the order in which a record declares its members,
        // hence sortt before no here and after it for the skills below. Item 21 gets the name
        // newbie31 with L2 added, and the description + 500 HP.
        items.push_back({.sortt = row.sortt,
                         .no = row.no,
                         .lv = row.lv,
                         .namee = base.name + rank_suffix(item_table, row),
                         .dsc = base.dsc});
    }
    for (const skill_data& row : skill_table) {
        // The localised text belongs to the family, so its skills share it and differ only by rank
        // and suffix. Skills 6, 7 and 8 have the same base text and end in +1%, +2% and +3%.
        const name_and_dsc& base = strings.skill_texts(row.sortt);
        // The suffix is a string_view and is made into a string so that it can be joined to the
        // description.
        skills.push_back({.no = row.no,
                          .sortt = row.sortt,
                          .lv = row.lv,
                          .namee = base.name + rank_suffix(skill_table, row),
                          .dsc = base.dsc + std::string{row.suffix}});
    }
}

// The reference is to the entry in the list itself, not to a copy.
const dragon_item& catalogue::item(int no) const {
    return by_number(items, no);
}

const dragon_skills& catalogue::skill(int no) const {
    return by_number(skills, no);
}

} // namespace quillmoor
