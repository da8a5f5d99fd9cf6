/*
 * Loot makers are driven by dice whose draws the tests fix, so each draw can be tied to one
 * property of the result. Draws given to load are used up in order, while hold repeats one draw
 * for as long as it's needed. The order of draws inside the makers is therefore part of what is
 * tested, and adding or moving a draw there changes the expected values.
 */
#include "battle/loot.h"
#include "core/fixtures.h"

#include <gmock/gmock.h>

#include <set>

namespace quillmoor {
namespace {

using testing::ElementsAre;

/// A draw that makes a roll of so many sides show the face.
constexpr double face(int shown, int sides) {
    // The middle of a face's share keeps rounding from tipping it to a neighbour: face 4 of 5 is
    // 3.5 / 5 = 0.7.
    return (shown - 0.5) / sides;
}

TEST(loot, every_item_drops_at_some_level_but_the_three_lesser_thaw_tonics) {
    std::set<int> never;
    for (const dragon_item& entry : english_catalogue().item_list()) {
        never.insert(entry.no);
    }
    dice roll;
    for (int level = 1; level <= 10; ++level) {
        for (int tries = 0; tries < 100; ++tries) {
            const dragon_item made = make_item(level, english_catalogue(), roll);
            // Item numbers run in bands of 20 to a level, so 44 belongs to level 3, as 44 / 20 + 1
            // = 3.
            ASSERT_EQ(made.no / 20 + 1, level);
            ASSERT_EQ(made.num.value(), 1);
            never.erase(made.no);
        }
    }
    EXPECT_THAT(never, ElementsAre(44, 84, 124));
}

TEST(loot, a_board_item_comes_from_a_neighbouring_band_and_is_sometimes_ten) {
    dice roll;
    const auto first_items_at = [&](int level) {
        std::vector<int> numbers;
        for (int side = 1; side <= 3; ++side) {
            // The draws choose the band, the item within it and the count. At level 9 the three
            // sides reach bands 8, 9 and 10, whose first items are 141, 161 and 181; at levels 1
            // and 10 the choice stays within the existing bands.
            roll.load({face(side, 3), 0, face(side, 10)});
            const dragon_item made = make_board_item(level, english_catalogue(), roll);
            EXPECT_EQ(made.num.value(), side == 1 ? 10 : 1);
            numbers.push_back(made.no);
        }
        return numbers;
    };
    EXPECT_THAT(first_items_at(1), ElementsAre(1, 1, 21));
    EXPECT_THAT(first_items_at(9), ElementsAre(141, 161, 181));
    EXPECT_THAT(first_items_at(10), ElementsAre(161, 161, 181));
}

TEST(loot, a_piece_is_drawn_as_part_quality_count_attributes_and_level) {
    dice roll;
    // After part, quality and count come three pairs of kind and value, then the level: ten draws
    // in all. The third kind is drawn twice and stays as two separate str entries, not one sum.
    roll.load({face(4, 5), face(91, 100), 0.9, face(3, 7), 0, face(3, 7), 0.5, face(7, 7), 0.99, face(5, 6)});
    EXPECT_EQ(make_equ(3, 3, roll),
              (dragon_equ{.sortt = body_part::tail,
                          .star = 2,
                          .qualityy = 4,
                          .attributes = {{attribute::str, 20}, {attribute::str, 30}, {attribute::spd, 40}},
                          .lv = 5,
                          .lv_up_num = 4}));
}

TEST(loot, the_simplest_piece_costs_four_draws_and_its_quality_follows_the_roll) {
    for (const auto& [percent, qualityy] : {std::pair{90, 1}, {91, 2}, {98, 2}, {99, 3}}) {
        dice roll;
        // The trailing 0.25 is a marker. If the next draw returns it, make_equ took exactly the
        // four before it, so a count or level with one possible outcome costs no draw.
        roll.load({0, face(percent, 100), face(2, 7), 0, 0.25});
        const dragon_equ piece = make_equ(1, 1, roll);
        EXPECT_EQ(piece.qualityy, qualityy);
        EXPECT_THAT(piece.attributes, ElementsAre(equ_attribute{attribute::maxmp, 1}));
        EXPECT_EQ(roll.uniform(), 0.25);
    }
}

TEST(loot, level_and_grade_set_the_worst_and_the_best_piece) {
    struct limits {
        int level;
        int grade;
        double draw;
        body_part part;
        std::size_t attributes;
        double value;
        int star;
        int lv;
    };
    // Holding 0 gives the low end of every property and 0.999 the high end. The last part is the
    // wing at level 6 but the heart at level 7.
    for (const limits& each :
         {limits{2, 2, 0, body_part::claw, 1, 6, 1, 1}, limits{6, 2, 0.999, body_part::wing, 6, 80, 7, 3},
          limits{7, 1, 0.999, body_part::heart, 7, 90, 9, 1}, limits{10, 4, 0, body_part::claw, 6, 80, 7, 1},
          limits{10, 4, 0.999, body_part::heart, 7, 120, 12, 8}}) {
        dice roll;
        roll.hold(each.draw);
        const dragon_equ piece = make_equ(each.level, each.grade, roll);
        EXPECT_EQ(std::tuple(piece.sortt, piece.attributes.size(), piece.attributes[0].att_num, piece.star, piece.lv),
                  std::tuple(each.part, each.attributes, each.value, each.star, each.lv));
    }
}

TEST(loot, a_skill_card_is_one_copy_of_any_skill_up_to_the_level) {
    dice roll;
    std::vector<int> numbers;
    for (int side = 1; side <= 9; ++side) {
        // Nine skills are open at level 1, so nine faces reach each of them once.
        roll.hold(face(side, 9));
        numbers.push_back(make_skills(1, english_catalogue(), roll).no);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 18, 23, 24, 25, 30, 35, 40, 57));

    roll.hold(0.999);
    const dragon_skills best = make_skills(10, english_catalogue(), roll);
    EXPECT_EQ(best.no, 73);
    EXPECT_EQ(best.num.value(), 1);
}

} // namespace
} // namespace quillmoor
