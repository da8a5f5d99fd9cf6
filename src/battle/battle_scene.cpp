/*
 * Builds the battle picture and keeps it up to date, without deciding anything about the fight.
 * The scene is opened with the dragon and its opening words, then revealed with the enemy and its
 * bars, and closed at the end. In between, icons are rebuilt from the battle state on request,
 * while damage numbers and the miss sign share one timer that takes them down. The pictures that
 * are members outlive a battle and are used again in the next, so their scale and contents have to
 * be set anew.
 */
#include "battle/battle_scene.h"

#include "battle/cut_in.h"
#include "battle/enemy_looks.h"
#include "core/numbers.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor {
namespace {

// The pool is the start of a picture name, completed by a drawn index: tank_pic and 3 give
// tank_pic3. The pool size must match the number of such pictures.
struct army_unit {
    std::string_view pool;
    int pool_size = 0;
    point place;
};

/// From the back to the front.
constexpr std::array army_units{
    army_unit{.pool = "building_pic", .pool_size = 7, .place = {800, 480}},
    army_unit{.pool = "tank_pic", .pool_size = 8, .place = {650, 480}},
    army_unit{.pool = "airplane_pic", .pool_size = 6, .place = {500, 80}},
    army_unit{.pool = "soldier_pic", .pool_size = 6, .place = {750, 480}},
    army_unit{.pool = "tank_pic", .pool_size = 8, .place = {550, 480}},
    army_unit{.pool = "airplane_pic", .pool_size = 6, .place = {680, 130}},
    army_unit{.pool = "soldier_pic", .pool_size = 6, .place = {700, 480}},
};

struct ailment_looks {
    std::string_view icon;
    text_format damage;
};

// Indexed by the ailment's value, so the order must follow the enum.
constexpr std::array looks_by_ailment{
    ailment_looks{.icon = "stat_poison_pic0", .damage = textfo_battle_green},
    ailment_looks{.icon = "stat_burn_pic0", .damage = textfo_battle_org},
    ailment_looks{.icon = "stat_blood_pic0", .damage = textfo_battle_red},
    ailment_looks{.icon = "stat_icy_pic0", .damage = textfo_battle_blu},
};

const ailment_looks& looks_of(ailment kind) {
    return looks_by_ailment.at(static_cast<std::size_t>(kind));
}

// The unit is written after the amount, and stays empty for boosts and guards.
struct buff_looks {
    item_kind kind;
    std::string_view icon;
    std::string_view unit{};
};

// The icons stand down the screen in this order, whatever the order in which the items were used.
constexpr std::array buff_icons{
    buff_looks{.kind = item_kind::attack_boost, .icon = "damage_add_pic0"},
    buff_looks{.kind = item_kind::damage_guard, .icon = "damage_less_pic0"},
    buff_looks{.kind = item_kind::poison_cure, .icon = "poison_against_pic0", .unit = "%"},
    buff_looks{.kind = item_kind::burn_cure, .icon = "burn_against_pic0", .unit = "%"},
    buff_looks{.kind = item_kind::icy_cure, .icon = "icy_against_pic0", .unit = "%"},
};

constexpr double icon_pitch = 50;

} // namespace

void battle_scene::open(const enemy_state& foe, int dragon_kind) {
    stage.attach(sp_battle);
    sp_battle.make<picture>({0, 0}, stage, "black_sp");
    sp_battle.make<picture>({0, 0}, stage, battle_background(world_point_at(foe.battle_city_num).gakind));
    sounds.play_effect(battle_start_sound);

    dragon_mc.show(dragon_figure(dragon_kind));
    sp_battle.attach(dragon_mc, {-250, 50});
    dragon_name_mc.show("dragon_name_pic" + std::to_string(dragon_kind));
    // The reveal halves this scale, and the same picture serves every battle.
    dragon_name_mc.scale = 1;
    sp_battle.attach(dragon_name_mc, {50, 250});

    sp_battle.attach(opening_words);
    opening_words.make<picture>({400, 50}, stage, "atk_word_pic0");
    if (foe.careerpic == elite_pic) {
        opening_words.make<picture>({400, 170}, stage, "atk_word_pic1");
    }
}

void battle_scene::reveal(const enemy_state& foe) {
    // This empties the container but leaves it in place for the next opening.
    opening_words.clear();
    dragon_name_mc.scale = 0.5;
    sp_battle.attach(dragon_name_mc, {30, 430});
    status.raise_bars();
    sp_battle.attach(enemy_bars, {530, 0});
    show_enemy_vitals(foe);
    if (foe.careerpic == army_pic) {
        make_army();
    } else {
        sp_battle.make<picture>({770, 480}, stage, looks_of(foe.careerpic).battle_enemy_mc);
    }
    // Attached last, so that the icons lie over the enemy's picture.
    sp_battle.attach(icons);
}

void battle_scene::make_army() {
    for (const army_unit& unit : army_units) {
        // Each unit draws on its own, so two of the same pool can look alike.
        sp_battle.make<picture>(unit.place, stage, std::string{unit.pool} + std::to_string(roll.index(unit.pool_size)));
    }
}

void battle_scene::close() {
    // The icons have their own container, which lives on after the battle and is therefore emptied
    // separately.
    icons.clear();
    sp_battle.clear();
    sp_battle.detach();
}

void battle_scene::show_enemy_vitals(const enemy_state& foe) {
    enemy_bars.hp.fill_to(foe.nowhp.value(), foe.stat.maxhp);
    enemy_bars.hp.write(foe.nowhp.value(), foe.stat.maxhp);
    enemy_bars.mp.fill_to(foe.nowmp, foe.stat.maxmp);
    enemy_bars.mp.write(foe.nowmp, foe.stat.maxmp);
}

void battle_scene::show_icons(const battle_state& battle) {
    icons.clear();
    // The place is taken by value, so each row moves its own copy along. The dragon's icons run
    // right from 10 to 60 and 110, the enemy's run left from 740 to 690 and 640.
    const auto make_row = [&](const ailments& of, point place, double step) {
        for (const ailment kind : of.suffered()) {
            icons.make<picture>(place, stage, looks_of(kind).icon);
            place.x += step;
        }
    };
    make_row(battle.dragon_ailments, {10, 95}, icon_pitch);
    make_row(battle.enemy_ailments, {740, 95}, -icon_pitch);

    point place{5, 250};
    for (const buff_looks& buff : buff_icons) {
        // A kind without a buff takes up no room: the place moves down only after an icon is
        // drawn, so two buffs stand at 250 and 300 whichever they are.
        if (const auto found = battle.buffs.find(buff.kind); found != battle.buffs.end()) {
            // Red figures would be lost against a dark dragon without their plate.
            icons.make<picture>(place, stage, "buff_plate_pic0");
            icons.make<picture>(place, stage, buff.icon);
            icons.make<text_field>(place + point{icon_pitch, 0}, stage, textfo_red, text_frame{},
                                   "+ " + decimal(found->second) + std::string{buff.unit});
            place.y += icon_pitch;
        }
    }
}

void battle_scene::show_damage(side over, double damage) {
    show_number(over, damage, textfo_battle);
}

void battle_scene::show_damage(side over, const damage_over_time& toll) {
    // One number stands for all ailments together, in the colour of the one that did the most.
    show_number(over, toll.secend_damage, looks_of(toll.worst).damage);
}

void battle_scene::show_number(side over, double number, const text_format& format) {
    // There is a single text field for both sides, so a new number replaces the one before it.
    damage_text.set_text(decimal(number), format);
    pop_up(damage_text, over == side::dragon ? point{210, 300} : point{600, 300});
}

void battle_scene::show_miss(side over) {
    pop_up(miss_mc0, over == side::dragon ? point{130, 300} : point{530, 300});
}

void battle_scene::pop_up(display_object& sign, point at) {
    sp_battle.attach(sign, at);
    damage_time.once(this, &battle_scene::dis_damage_text);
}

void battle_scene::dis_damage_text() {
    // The timer does not know which sign it was set for, so both are taken down.
    damage_text.detach();
    miss_mc0.detach();
}

} // namespace quillmoor
