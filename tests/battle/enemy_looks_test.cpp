/*
 * The looks of the enemies are held against the assets, the rules and the dragon's figures. Each
 * test walks ranges of picture numbers, map points or guardian levels, so a new entry within them
 * is covered without a new test. Flight is judged from the looks alone: a bome clip that isn't
 * empty marks an attack that flies.
 */
#include "battle/dragon_attacks.h"
#include "battle/enemy_looks.h"
#include "platform/display/overlap.h"
#include "support/bare_stage.h"

#include <gtest/gtest.h>

namespace quillmoor {
namespace {

constexpr int last_picture = 20;

TEST(enemy_looks, every_picture_and_sound_exists) {
    bare_stage bare;
    for (int careerpic = 1; careerpic <= last_picture; ++careerpic) {
        const enemy_looks& looks = looks_of(careerpic);
        EXPECT_NO_THROW(bare.pictures.find(looks.battle_enemy_effect_mc));
        if (careerpic != army_pic) {
            EXPECT_NO_THROW(bare.pictures.find(looks.battle_enemy_mc));
        }
        for (const auto& [clip, sound] :
             {looks.normal.hit, looks.magic.hit, looks.magic.bome, looks.special.hit, looks.special.bome}) {
            // An empty clip means that the attack has no such part, and then its sound isn't
            // looked up either.
            if (!clip.empty()) {
                EXPECT_NO_THROW(bare.pictures.find(clip));
                EXPECT_NO_THROW(sound_file(asset_folder() / "sounds", sound));
            }
        }
    }
    for (int point_number = 1; point_number <= ponum; ++point_number) {
        EXPECT_NO_THROW(bare.pictures.find(battle_background(world_point_at(point_number).gakind)));
    }
}

TEST(enemy_looks, what_is_seen_to_fly_is_what_flies_in_the_rules) {
    // With melee 0 both magic and special must fly, with 1 only special, and above 1 neither.
    const auto expect_class = [](int careerpic, int melee) {
        EXPECT_EQ(!looks_of(careerpic).magic.bome.clip.empty(), melee == 0) << careerpic;
        EXPECT_EQ(!looks_of(careerpic).special.bome.clip.empty(), melee <= 1) << careerpic;
    };
    for (int point_number = last_city; point_number <= ponum; ++point_number) {
        expect_class(world_point_at(point_number).gacareerpic, world_point_at(point_number).gamelee);
    }
    for (int level = 1; level <= max_city_lv; ++level) {
        expect_class(guardian_of(level).careerpic, guardian_of(level).melee);
    }
}

TEST(enemy_looks, every_projectile_meets_every_form_before_it_has_flown_past_the_head) {
    bare_stage bare;
    const auto meets = [&](std::string_view clip, const picture& dragon) {
        picture projectile{bare.stage, clip};
        // The path runs from x = 800 in steps of 15 and ends at 215, since 200 fails the
        // condition; y sinks meanwhile from 150 to 189.
        for (projectile.position = {800, 150}; projectile.position.x > 200; projectile.position += {-15, 1}) {
            if (overlaps(projectile, dragon)) {
                return true;
            }
        }
        return false;
    };
    for (int dragon_kind = 0; dragon_kind <= max_dragon_kind; ++dragon_kind) {
        picture dragon{bare.stage, dragon_figure(dragon_kind)};
        dragon.position = {-250, 50};
        for (int careerpic = 1; careerpic <= last_picture; ++careerpic) {
            for (const attack_looks& each : {looks_of(careerpic).magic, looks_of(careerpic).special}) {
                // The bome clip only tells whether the attack flies; the picture moved along the
                // path is the hit clip.
                EXPECT_TRUE(each.bome.clip.empty() || meets(each.hit.clip, dragon))
                    << each.hit.clip << " and form " << dragon_kind;
            }
        }
    }
}

} // namespace
} // namespace quillmoor
