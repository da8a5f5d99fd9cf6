/*
 * Holds the pictures and sounds of the enemies' attacks and the battle backgrounds as constant
 * tables, and looks them up by number. Named looks are defined first and then shared among the
 * rows of the enemy table, so a change to one look shows in every row that uses it. Whether a look
 * has a bome decides how enemy_attacks plays it. The numbers of both tables start at 1, and the
 * lookups take that 1 off.
 */
#include "battle/enemy_looks.h"

#include <array>
#include <cstddef>

namespace quillmoor {
namespace {

// Blows struck in place.
constexpr attack_looks gunfire{.hit = {"fire_bome_pic5", "soldier_shoot_sud"}};
// With no bome given, the look is played over the dragon at once. The two circle monsters use this
// one for all three attacks, so theirs look alike.
constexpr attack_looks blow{.hit = {"hit_pic2", "hit_sud2"}};
// It shares the sound of the plain blow and differs in the clip. The whale has it as its magic,
// the shark and the white mage as their normal attack.
constexpr attack_looks heavy_blow{.hit = {"hit_pic2_big", "hit_sud2"}};
constexpr attack_looks cut{.hit = {"hit_pic4", "normal_atk_sud"}};
// This fills the magic column for the polar bear and the fighters. The damage rules go by the
// foe's melee and not by this table, so an enemy whose magic is struck in place here needs a melee
// of at least 1 for the two to agree.
constexpr attack_looks double_cut{.hit = {"hit_mc2_pic5", "normal_atk_sud"}};
constexpr attack_looks claws{.hit = {"three_claw_hit_pic0", "normal_atk_sud"}};
// The tiger has this as its magic and the fighters as their special, so a change here reaches both
// columns.
constexpr attack_looks heavy_claws{.hit = {"three_claw_heavy_hit_pic0", "normal_atk_sud"}};
// A special without a bome is struck in place like a blow and lasts three seconds, not the four of
// a special that flies.
constexpr attack_looks bear_paw{.hit = {"de_sp_bear_pic0", "hit_sud2"}};
constexpr attack_looks shark_bite{.hit = {"normal_atk_bite", "shark_bite_sud"}};
constexpr attack_looks tiger_bite{.hit = {"tiger_bite_pic0", "tiger_sud"}};
// The clip and sound are those with which fire bursts, but as a hit they appear on the dragon
// straight away, without a flight.
constexpr attack_looks scorch{.hit = {"sp_fire_bome_pic0", "fire2_sud"}};

// Magic that flies.
constexpr attack_looks missile{.hit = {"missile_pic0", "fire_sud"}, .bome = {"fire_bome_pic3", "enemy_fire_bome2_sud"}};
// The hit is what flies and the bome is what replaces it on contact. Both are needed: an attack
// with the hit alone would be shown in place.
constexpr attack_looks ice{.hit = {"hit_mc2_pic2", "use_magic_sud"}, .bome = {"sp_ice_bome_pic0", "battle_start_sud"}};
constexpr attack_looks fire{.hit = {"hit_mc2_pic3", "use_magic_sud"}, .bome = {"sp_fire_bome_pic0", "fire2_sud"}};
// Rows 4 and 18 share this magic and also the great blue fire, so those two enemies differ in
// their figures but not in their attacks.
constexpr attack_looks blue_fire{.hit = {"hit_mc2_pic4", "use_magic_sud"}, .bome = {"sp_fire_bome_pic3", "fire2_sud"}};
constexpr attack_looks dark_fire{.hit = {"purple_fire", "use_magic_sud"}, .bome = {"purple_fire_bome", "fire2_sud"}};
constexpr attack_looks phoenix_fire{.hit = {"phoenix_fire", "fire2_sud"}, .bome = {"phoenix_bome", "fire2_sud"}};
constexpr attack_looks shards{.hit = {"ice_many_pic0", "use_magic_sud"}, .bome = {"ice_many_bome", "battle_start_sud"}};

// Specials that fly.
constexpr attack_looks salvo{.hit = {"missile_pic1", "fire_sud"}, .bome = {"fire_bome_pic4", "enemy_fire_bome3_sud"}};
// When one of these is used as a special, its burst is placed at y = 260, where that of flying
// magic is placed at 280.
constexpr attack_looks great_ice{.hit = {"hit_mc3_pic2", "use_magic_sud"},
                                 .bome = {"de_sp_ice_bome_pic0", "battle_start_sud"}};
constexpr attack_looks great_fire{.hit = {"hit_mc3_pic3", "use_magic_sud"},
                                  .bome = {"de_sp_fire_bome_pic0", "fire2_sud"}};
constexpr attack_looks great_blue_fire{.hit = {"hit_mc3_pic4", "use_magic_sud"},
                                       .bome = {"blue_fire_bome", "fire2_sud"}};
// Flight and burst have the same sound. The first is stopped on contact and the second started as
// an explosion, so the two do not overlap.
constexpr attack_looks swirl{.hit = {"swirl_pic0", "water_sud"}, .bome = {"swirl_big_pic0", "water_sud"}};
constexpr attack_looks shark_rush{.hit = {"shark_hit", "water_sud"}, .bome = {"shark_hit_bome", "shark_bite_sud"}};
constexpr attack_looks dark_eagle{.hit = {"purple_eagle_fire", "use_magic_sud"},
                                  .bome = {"purple_fire_bome_big", "fire2_sud"}};
constexpr attack_looks phoenix_dive{.hit = {"phoenix_hit2", "fire2_sud"}, .bome = {"phoenix_bome2", "fire2_sud"}};
constexpr attack_looks fire_eagles{.hit = {"fire_eagle_many_pic0", "use_magic_sud"},
                                   .bome = {"fire_eagle_many_bome", "fire2_sud"}};

// clang-format off
constexpr auto enemies = std::to_array<enemy_looks>({
    //        figure                 portrait                      normal      magic         special
    /*  1 */ {"",                    "enemy_de_effect_pic0",       gunfire,    missile,      salvo},
    /*  2 */ {"battle_enemy_pic2",   "battle_enemy_effect_pic2",   blow,       ice,          great_ice},
    /*  3 */ {"battle_enemy_pic4",   "battle_enemy_effect_pic4",   blow,       fire,         great_fire},
    /*  4 */ {"battle_enemy_pic3",   "battle_enemy_effect_pic3",   blow,       blue_fire,    great_blue_fire},
    /*  5 */ {"polar_bear_pic0",     "polar_bear_effect_pic0",     cut,        double_cut,   bear_paw},
    /*  6 */ {"whale_pic0",          "whale_effect_pic0",          blow,       heavy_blow,   swirl},
    /*  7 */ {"shark_pic0",          "shark_effect_pic0",          heavy_blow, shark_bite,   shark_rush},
    /*  8 */ {"tiger_pic0",          "tiger_effect_pic0",          claws,      heavy_claws,  tiger_bite},
    /*  9 */ {"fighter_pic0",        "fighter_effect_pic0",        cut,        double_cut,   heavy_claws},
    /* 10 */ {"dark_mage_pic0",      "dark_mage_effect_pic0",      blow,       dark_fire,    dark_eagle},
    /* 11 */ {"phoenix_pic0",        "phoenix_effect_pic0",        scorch,     phoenix_fire, phoenix_dive},
    /* 12 */ {"white_mage_pic0",     "white_mage_effect_pic0",     heavy_blow, shards,       fire_eagles},
    /* 13 */ {"circle_monster_pic0", "circle_monster_effect_pic0", blow,       blow,         blow},
    /* 14 */ {"circle_monster_pic1", "circle_monster_effect_pic1", blow,       blow,         blow},
    /* 15 */ {"fighter_pic1",        "fighter_effect_pic1",        cut,        double_cut,   heavy_claws},
    /* 16 */ {"fighter_pic2",        "fighter_effect_pic2",        cut,        double_cut,   heavy_claws},
    /* 17 */ {"fighter_pic3",        "fighter_effect_pic3",        cut,        double_cut,   heavy_claws},
    /* 18 */ {"dark_mage_pic1",      "dark_mage_effect_pic1",      blow,       blue_fire,    great_blue_fire},
    /* 19 */ {"fighter_pic4",        "fighter_effect_pic4",        cut,        double_cut,   heavy_claws},
    /* 20 */ {"mage_pic1",           "mage_effect_pic1",           blow,       fire,         great_fire},
});

// The position is gakind less 1, so new pictures belong at the end; one put in between would shift
// the background of every number after it.
constexpr std::array backgrounds{
    "city_pic0",        "city_pic1",        "city_pic2", "city_pic3",
    "city_pic4",        "city_pic5",        "city_pic6", "city_pic7",
    "north_polar_pic0", "ocean_heart_pic0", "sea_pic0",  "field_pic0",
    "field_pic2",       "cave_pic0",        "sky_pic0",  "altar_pic0",
};
// clang-format on

} // namespace

const enemy_looks& looks_of(int careerpic) {
    // Numbers 1 to 20 are valid. A 0 becomes -1 and, as a size_t, a huge index, which at() answers
    // with an exception instead of a read outside the table. The reference is to a constant table
    // and stays good for the whole run.
    return enemies.at(static_cast<std::size_t>(careerpic - 1));
}

std::string_view battle_background(int gakind) {
    // With sixteen pictures, gakind runs from 1 to 16, and at() throws for anything else. The view
    // is of a string literal, so the caller may keep it.
    return backgrounds.at(static_cast<std::size_t>(gakind - 1));
}

} // namespace quillmoor
