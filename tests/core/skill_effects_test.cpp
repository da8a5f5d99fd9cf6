/*
 * Puts skills from the English catalogue into the slots by number and compares the summed effect.
 * Whole structs are compared, so a skill that also changed some other value would fail the test.
 */
#include "core/fixtures.h"
#include "core/skill_effects.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

skill_effects with(const std::vector<int>& numbers) {
    skill_slots slots;
    for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
        // The bounds check makes a list that is longer than the slots throw instead of writing
        // past them.
        slots.at(slot) = english_catalogue().skill(numbers[slot]);
    }
    return skills_effect(slots);
}

TEST(skill_effects, each_family_raises_its_own_values_and_they_add_up) {
    EXPECT_EQ(with({}), skill_effects{});
    EXPECT_EQ(with({12, 13, 14, 23, 24}), (skill_effects{.hprecover = 11, .mprecover = 1}));
    EXPECT_EQ(with({34, 64, 25, 65}),
              (skill_effects{.atk_multi_rate = 23, .matk_multi_rate = 8, .def_multi_rate = 6, .mdef_multi_rate = 3}));
    EXPECT_EQ(with({3, 8, 9, 18, 68}),
              (skill_effects{.move_spd = 0.4, .cri_rate = 3, .lucky = 1, .potion_up = 0.05, .hp_multi = 0.1}));
    EXPECT_EQ(
        with({45, 50, 55, 61, 73}),
        (skill_effects{.hit_rate = 2, .dodge_rate = 4, .poison_atk_rate = 6, .burn_atk_rate = 9, .mp_multi = 0.3}));
    // Both skills add to the same two values, so this shows sums within a field and not just
    // fields side by side.
    EXPECT_EQ(with({36, 43}), (skill_effects{.matk_multi_rate = 11, .mdef_multi_rate = 5}));
}

} // namespace
} // namespace quillmoor
