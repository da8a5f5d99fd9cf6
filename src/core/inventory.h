// Everything the dragon owns and wears, and the steps by which it changes. Lists keep the order in which things were
// gained; indices and slots count from 0.
#pragma once

#include "core/records.h"

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

namespace quillmoor {

/// One slot for each body part; see `slot_of`.
using equ_slots = std::array<std::optional<dragon_equ>, 6>;
using skill_slots = std::array<std::optional<dragon_skills>, 5>;

constexpr std::size_t slot_of(body_part part) {
    return static_cast<std::size_t>(part) - 1;
}

enum class skill_equip_result { equipped, already_equipped, no_free_slot };

struct inventory {
    /// The pieces that are not being worn. They never stack.
    std::vector<dragon_equ> equ;
    equ_slots equ_equed;
    std::vector<dragon_item> item;
    std::vector<dragon_skills> skills;
    skill_slots skills_equed;

    /// Adds to the stack of the entry's number, or starts one. Returns that stack, which keeps the name it began with.
    const dragon_item& gain_item(const dragon_item& entry, double count = 1);
    const dragon_skills& gain_skill(const dragon_skills& entry);
    /// Takes one unit from a stack; the stack goes with its last unit.
    void take_item(std::size_t index);
    void take_skill(std::size_t index);

    /// A piece that was in the slot goes to the end of `equ`.
    void equip(std::size_t index);
    void unequip(std::size_t slot);
    /// Removes an unworn piece for good.
    void destroy_equ(std::size_t index);

    /// Moves one card of a stack into the first free slot. A refusal changes nothing.
    skill_equip_result equip_skill(std::size_t index);
    void unequip_skill(std::size_t slot);

    bool operator==(const inventory&) const = default;
};

/// What the worn pieces add to the dragon's stats, max HP and max MP already at 20 to the point.
stats equ_bonus(const equ_slots& worn);

} // namespace quillmoor
