/*
 * Moves equipment, items and skill cards between the owned lists and the worn slots. Items and
 * skills stack by number through shared helpers, while equipment moves piece by piece. Wearing
 * something takes it out of its list and removing it puts it back, so nothing is counted twice.
 * The bonus of worn pieces is only computed here; the caller has to store it in the dragon.
 */
#include "core/inventory.h"

#include <algorithm>
#include <utility>

namespace quillmoor {
namespace {

template <class Record>
void erase_at(std::vector<Record>& list, std::size_t index) {
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
}

template <class Record>
const Record& gain(std::vector<Record>& stacks, const Record& entry, double count) {
    const auto owned = std::ranges::find(stacks, entry.no, &Record::no);
    if (owned != stacks.end()) {
        owned->num.gain(count);
        return *owned;
    }
    Record& added = stacks.emplace_back(entry);
    // The copied entry may bring a count of its own, so it is overwritten.
    added.num.set(count);
    return added;
}

template <class Record>
void take_one(std::vector<Record>& stacks, std::size_t index) {
    guarded_pair& num = stacks.at(index).num;
    if (num.value() > 1) {
        num.pay(1);
    } else {
        erase_at(stacks, index);
    }
}

} // namespace

const dragon_item& inventory::gain_item(const dragon_item& entry, double count) {
    return gain(item, entry, count);
}

const dragon_skills& inventory::gain_skill(const dragon_skills& entry) {
    return gain(skills, entry, 1);
}

void inventory::take_item(std::size_t index) {
    take_one(item, index);
}

void inventory::take_skill(std::size_t index) {
    take_one(skills, index);
}

void inventory::equip(std::size_t index) {
    // The piece leaves the list before unequip appends the old one, so the index still fits when
    // it is erased.
    dragon_equ piece = std::move(equ.at(index));
    erase_at(equ, index);
    const std::size_t slot = slot_of(piece.sortt);
    unequip(slot);
    equ_equed.at(slot) = std::move(piece);
}

void inventory::unequip(std::size_t slot) {
    if (auto piece = std::exchange(equ_equed.at(slot), std::nullopt)) {
        equ.push_back(std::move(*piece));
    }
}

void inventory::destroy_equ(std::size_t index) {
    erase_at(equ, index);
}

skill_equip_result inventory::equip_skill(std::size_t index) {
    // A copy, because take_skill may erase the stack.
    dragon_skills card = skills.at(index);
    if (std::ranges::any_of(skills_equed, [&](const auto& slot) { return slot && slot->no == card.no; })) {
        return skill_equip_result::already_equipped;
    }
    for (auto& slot : skills_equed) {
        if (!slot) {
            // The slot holds a single card, whatever the size of the stack it came from.
            card.num.set(1);
            slot = std::move(card);
            take_skill(index);
            return skill_equip_result::equipped;
        }
    }
    return skill_equip_result::no_free_slot;
}

void inventory::unequip_skill(std::size_t slot) {
    if (const auto card = std::exchange(skills_equed.at(slot), std::nullopt)) {
        gain_skill(*card);
    }
}

stats equ_bonus(const equ_slots& worn) {
    stats bonus;
    for (const auto& piece : worn) {
        if (!piece) {
            continue;
        }
        for (const auto& [att, att_num] : piece->attributes) {
            // With 20 to the point, 3 points of max HP add 60.
            bonus[att] += per_point(att) * att_num;
        }
    }
    return bonus;
}

} // namespace quillmoor
