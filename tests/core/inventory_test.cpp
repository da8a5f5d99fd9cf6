/*
 * Moves pieces, items and skills between an inventory's lists and its worn slots and compares the
 * lists in order. Calls name a position, not an item's number, so every step relies on the order
 * that the step before it left.
 */
#include "core/fixtures.h"
#include "core/inventory.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

using namespace testing;

auto stack(int no, double count) {
    return Truly([=](const auto& owned) { return owned.no == no && owned.num.value() == count; });
}

TEST(inventory, a_gain_joins_the_stack_of_its_number_which_keeps_its_name) {
    inventory owned;
    owned.gain_item(english_catalogue().item(23), 5);
    owned.gain_item(english_catalogue().item(1));
    // The German entry has the same number, so it adds one to the five and the English name stays.
    EXPECT_EQ(owned.gain_item(catalogue{strings_in("de")}.item(23)).namee, "Elixir L2");
    EXPECT_THAT(owned.item, ElementsAre(stack(23, 6), stack(1, 1)));
}

TEST(inventory, exactly_one_unit_is_taken_and_an_empty_stack_goes) {
    inventory owned;
    owned.gain_item(english_catalogue().item(1), 2);
    owned.gain_item(english_catalogue().item(2));
    owned.gain_item(english_catalogue().item(3), 4);
    // Position 1 is the single unit of item 2, so its stack disappears; position 0 then drops from
    // 2 to 1.
    owned.take_item(1);
    owned.take_item(0);
    EXPECT_THAT(owned.item, ElementsAre(stack(1, 1), stack(3, 4)));
}

TEST(inventory, a_replaced_or_removed_piece_goes_to_the_end_of_the_list) {
    const dragon_equ old_claw{.star = 1};
    const dragon_equ new_claw{.star = 2};
    const dragon_equ wing{.sortt = body_part::wing};
    inventory owned{.equ = {old_claw, new_claw, wing}};
    owned.equip(0);
    // The first call left new_claw at position 0, so the same call now swaps the claws and puts
    // old_claw behind the wing.
    owned.equip(0);
    EXPECT_EQ(owned.equ_equed[0], new_claw);
    EXPECT_THAT(owned.equ, ElementsAre(wing, old_claw));
    owned.unequip(slot_of(body_part::claw));
    EXPECT_THAT(owned.equ, ElementsAre(wing, old_claw, new_claw));
    EXPECT_THAT(owned.equ_equed, Each(Eq(std::nullopt)));
}

TEST(inventory, the_bonus_counts_every_line_of_worn_pieces_only) {
    inventory owned{.equ = {{.attributes = {{attribute::maxhp, 5}, {attribute::maxhp, 3}, {attribute::dex, 2}}},
                            {.sortt = body_part::heart, .attributes = {{attribute::dex, 7}, {attribute::maxmp, 1}}},
                            {.sortt = body_part::tail, .attributes = {{attribute::str, 9}}}}};
    owned.equip(0);
    owned.equip(0);
    // The tail stays in the list and adds nothing. The maxhp lines give (5 + 3) x 20 = 160 and
    // maxmp 1 x 20, while dex is plainly 2 + 7.
    EXPECT_EQ(equ_bonus(owned.equ_equed), (stats{.maxhp = 160, .maxmp = 20, .dex = 9}));
}

TEST(inventory, a_skill_takes_the_first_free_slot_once_and_returns_to_its_stack) {
    inventory owned;
    for (const int no : {1, 1, 2, 3, 4, 5, 6}) {
        owned.gain_skill(english_catalogue().skill(no));
    }
    EXPECT_EQ(owned.equip_skill(0), skill_equip_result::equipped);
    EXPECT_EQ(owned.equip_skill(0), skill_equip_result::already_equipped);
    // Each call uses up a stack of one, so position 1 passes from skill 2 to skill 5 and the last
    // four slots fill.
    for (int more = 0; more < 4; ++more) {
        owned.equip_skill(1);
    }
    EXPECT_EQ(owned.equip_skill(1), skill_equip_result::no_free_slot);
    EXPECT_THAT(owned.skills, ElementsAre(stack(1, 1), stack(6, 1)));

    // Slot 2 holds skill 3, whose stack is gone, so it starts a new one at the end; skill 1
    // rejoins the stack it left.
    owned.unequip_skill(2);
    owned.unequip_skill(0);
    EXPECT_THAT(owned.skills, ElementsAre(stack(1, 2), stack(6, 1), stack(3, 1)));
    owned.equip_skill(0);
    EXPECT_THAT(owned.skills_equed[0], Optional(stack(1, 1)));
}

} // namespace
} // namespace quillmoor
