// The keys of the save that hold one number each, in their order, listed once for the writer and the reader alike.
#pragma once

#include "core/game_state.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace quillmoor::save_keys {

struct bounds {
    double least = 0;
    double most = 0;
};

// Far beyond what play reaches, yet small enough that every sum the rules form stays exact and fits an int.
inline constexpr bounds balance{.least = 0, .most = 999'999'999};
inline constexpr bounds signed_balance{.least = -balance.most, .most = balance.most};
inline constexpr bounds stat{.least = 0, .most = 100'000'000};

/// The dragon may overshoot a target at the world's edge by a step or two.
inline constexpr double map_margin = 200;

/// Written only while the latest day paid lies after the day of the launch.
inline constexpr std::string_view dp_paid = "dp_paid";

inline constexpr by_attribute<std::string_view> attribute_names{"maxhp", "maxmp", "str", "int", "vit", "dex", "spd"};

/// `mod_time_hours` and `mod_time_minutes` count from the launch to this time of day.
inline constexpr int dp_hours = 23;
inline constexpr int dp_minutes = 55;

/// Calls `code` for a whole number from 0 up to a limit, which picks something and so must be right; `amount` for a
/// number with its bounds; `pair` for the two keys of a guarded pair, with the bounds of its value; `derived` for a
/// number that is not read back into the place it came from; and `count` for the length of a list, which is read with
/// its list.
void for_each(auto& state, auto& visit) {
    auto& progress = state.progress;
    auto& dragon = state.dragon;
    auto& purse = state.purse;

    visit.code("backup1", progress.backup1, 3);
    visit.code("backup2", progress.backup2, 8);
    visit.code("backup3", progress.backup3, 10);
    for (std::size_t spare = 0; spare < progress.backup4_to_9.size(); ++spare) {
        visit.amount("backup" + std::to_string(4 + spare), progress.backup4_to_9.at(spare), signed_balance);
    }
    visit.code("backup10", progress.backup10, 1);
    visit.derived("mydate", state.clock.mydate.time_since_epoch().count());
    visit.code("first_time", progress.first_time, static_cast<int>(tutorial_stage::done));
    visit.pair("dragon_lv", dragon.dragon_lv, signed_balance);
    visit.pair("dragon_exp", dragon.dragon_exp, balance);
    visit.code("devil_first", progress.devil_first, 1);

    visit.amount("vocontrol_music", state.volumes.vocontrol_music, {0, 1});
    visit.amount("vocontrol_sound", state.volumes.vocontrol_sound, {0, 1});

    const local_time launch = to_local(state.clock.mydate);
    visit.derived("mod_time_hours", dp_hours - launch.hour);
    visit.derived("mod_time_minutes", dp_minutes - launch.minute);

    constexpr map_spot top_left = on_world(-map_margin, -map_margin);
    constexpr map_spot bottom_right = on_world(world_width + map_margin, world_height + map_margin);
    visit.amount("dragon_x", state.positions.dragon_x, {top_left.x, bottom_right.x});
    visit.amount("dragon_y", state.positions.dragon_y, {top_left.y, bottom_right.y});
    visit.amount("phoenix_x", state.positions.phoenix_x, {0, world_width});
    visit.amount("phoenix_y", state.positions.phoenix_y, {0, world_height});
    visit.amount("move_spd", dragon.move_spd, {forms.front().move_spd, 100});
    visit.code("dragon_kind", dragon.dragon_kind, max_dragon_kind);

    visit.derived("maxap_num_a", maxap_num(dragon).a);
    visit.derived("maxap_num_b", maxap_num(dragon).b);
    visit.pair("ap_num", purse.ap_num, signed_balance);
    visit.derived("ap_add", ap_add(dragon));

    visit.pair("nowhp", dragon.nowhp, balance);
    visit.pair("nowmp", dragon.nowmp, balance);
    for (const attribute kind : all_attributes) {
        visit.pair("org_" + std::string{attribute_names[kind]}, dragon.org[kind], stat);
    }
    for (const attribute kind : all_attributes) {
        visit.amount("equ_" + std::string{attribute_names[kind]}, dragon.equ[kind], stat);
    }

    visit.count("skills_num", state.owned.skills.size());
    visit.count("equ_num", state.owned.equ.size());
    visit.count("item_num", state.owned.item.size());
    visit.pair("devilpower_num", purse.devilpower_num, balance);
    visit.pair("devilcoin_num", purse.devilcoin_num, balance);
    visit.pair("dss_num", purse.dss_num, balance);
}

} // namespace quillmoor::save_keys
