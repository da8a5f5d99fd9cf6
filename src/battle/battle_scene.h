// What stands on the battle screen while the turns go by: the place, the two sides, the enemy's bars, the icons of
// ailments and buffs, and the numbers that tell of damage.
#pragma once

#include "battle/battle_state.h"
#include "ui/screen_kit.h"
#include "ui/vital_bar.h"

namespace quillmoor {

class battle_scene : screen_kit {
public:
    explicit battle_scene(const screen_kit& kit) : screen_kit(kit) {}

    /// Lies over the map and takes every touch.
    container sp_battle;

    /// The place, the dragon and the opening words.
    void open(const enemy_state& foe, int dragon_kind);
    /// Ends the opening: the words go, and the enemy appears with its bars.
    void reveal(const enemy_state& foe);
    void close();

    /// What the enemy's projectiles fly at.
    const display_object& target() const { return dragon_mc; }

    void show_enemy_vitals(const enemy_state& foe);
    /// Both sides' ailments and the dragon's buffs.
    void show_icons(const battle_state& battle);

    /// Each of these stays for a second and a half.
    void show_damage(side over, double damage);
    void show_damage(side over, const damage_over_time& toll);
    void show_miss(side over);

private:
    void make_army();
    void show_number(side over, double number, const text_format& format);
    void pop_up(display_object& sign, point at);
    void dis_damage_text();

    picture dragon_mc{stage};
    picture dragon_name_mc{stage};
    container opening_words;
    vital_bars enemy_bars{stage};
    container icons;
    text_field damage_text{stage, textfo_battle, {.width = 300, .height = 50}};
    picture miss_mc0{stage, "miss_pic0"};
    timer damage_time{loop, 1500ms};
};

} // namespace quillmoor
