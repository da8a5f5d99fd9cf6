/*
 * Taps its way from an arbitrary screen back to the world map and then tries the map's controls.
 * Each step first asks whether anything is open; if something is, or if a control fails, it
 * follows a hint or taps a way out. The wait at the end of a step gives animations and battles
 * time to go on. The random choices come from the caller's dice.
 */
#include "whole_game/way_home.h"

#include "support/fight_at.h"
#include "support/tutorial_hints.h"
#include "ui/sound_board.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

namespace quillmoor {
namespace {

using namespace std::string_view_literals;

/// Pictures that lead on or out, by how their names begin.
constexpr std::array ways_on{
    "start2_btn"sv,    "go_pic"sv,  "return_arrow_pic"sv, "cancel_pic"sv,         "arrow_big_pic1"sv,  claw_button,
    "gogopic_check"sv, flee_button, "chest_pic0"sv,       "ranking_later_pic0"sv, "poke_cover_pic0"sv,
};

/// All that stands over the world when nothing is open, besides the bars.
constexpr std::array map_furniture{
    "ap_pic0"sv,  "devil_power_pic0"sv, "devilcoin_pic0"sv, "trace_pic0"sv,     "shop_btn_pic0"sv,
    "menu_pic"sv, "change_map_pic0"sv,  "gogopic"sv,        "no_battle_pic0"sv, "no_battle_cover_pic0"sv,
};

/// No screen has a control here.
constexpr point bare_spot{400, 2};

/// The controls that lead on may lie under something that has to go first, so it does not always take the topmost.
point next_tap(const test_game& game, dice& roll) {
    std::vector<point> offered;
    const std::vector<stage_entry> seen = game.seen();
    for (const stage_entry& entry : seen | std::views::reverse) {
        // A picture may reach beyond the stage, so the tap goes to the middle of the part within
        // it.
        const point middle = entry.box.common(stage_area).centre();
        // A race's result is the one screen whose only way out is OK.
        if (std::ranges::any_of(ways_on, [&](std::string_view name) { return entry.asset.starts_with(name); }) ||
            (entry.asset == "ok_pic0" && game.shows("race_path"))) {
            offered.push_back(middle);
        }
    }
    if (offered.empty() || roll.roll(4) == 1) {
        return bare_spot;
    }
    // The list starts with the topmost, as `seen` was read backwards. With three on offer, it gets
    // 1/2 + 1/2 * 1/3 = 2/3 of these taps and the others 1/6 each.
    return offered.at(roll.roll(2) == 1 ? 0 : roll.index(static_cast<int>(offered.size())));
}

// What lies beneath the first piece of furniture is the map and is skipped; above it, only
// furniture, bars and entries without an asset may stand. Go mode counts as open, since
// `gogopic_check` is not on the list.
bool nothing_is_open(const test_game& game) {
    const std::vector<stage_entry> seen = game.seen();
    const auto is_furniture = [](const stage_entry& entry) {
        return is_part_of_a_bar(entry.asset) || std::ranges::find(map_furniture, entry.asset) != map_furniture.end();
    };
    return game.shows("background") && game.shows("menu_pic") &&
           std::all_of(std::ranges::find_if(seen, is_furniture), seen.end(),
                       [&](const stage_entry& entry) { return entry.asset.empty() || is_furniture(entry); });
}

bool opens_and_closes(test_game& game, std::string_view button, std::string_view opened, std::string_view way_out) {
    return game.tap(button).shows(opened) && game.shows(way_out) && nothing_is_open(game.tap(way_out));
}

bool the_map_moves(test_game& game, dice& roll) {
    const rect traced = game.tap("trace_pic0").box_of("background");
    const point grip{200.0 + roll.index(400), 120.0 + roll.index(200)};
    // Pulls towards the side where the map has room, as it would not move against an edge.
    const point pull{traced.centre().x < 0 ? 30.0 : -30.0, 0};
    return game.drag(grip, grip + pull).box_of("background") != traced &&
           game.tap("trace_pic0").box_of("background") == traced;
}

/// No time passes meanwhile, so nothing can come between.
bool every_control_works(test_game& game, dice& roll) {
    // The chain ends at the first control that fails. GO names one picture twice because
    // `gogopic_check` both shows the mode and leaves it. The battle cover has to be up beforehand,
    // since the tap is expected to remove it.
    return opens_and_closes(game, "menu_pic", "menu_equip_pic0", "return_arrow_pic") &&
           opens_and_closes(game, "gogopic", "gogopic_check", "gogopic_check") &&
           opens_and_closes(game, "shop_btn_pic0", "sale_pic0", "return_arrow_pic") &&
           opens_and_closes(game, "change_map_pic0", "small_worldmap_pic0", "return_arrow_pic") &&
           game.shows("no_battle_cover_pic0") && !game.tap("no_battle_cover_pic0").shows("no_battle_cover_pic0") &&
           the_map_moves(game, roll);
}

} // namespace

bool is_part_of_a_bar(std::string_view asset) {
    constexpr std::array parts{"hptext_pic"sv, "mptext_pic"sv, "hp1"sv, "hp2"sv, "mp2"sv};
    return std::ranges::find(parts, asset) != parts.end();
}

// Gives up after 600 steps of 700 ms, seven minutes of game time. Wrong music on the map throws at
// once, but a control that fails merely leads to another step.
void find_the_way_home(test_game& game, dice& roll) {
    constexpr int patience = 600;
    for (int step = 0; step < patience; ++step) {
        if (nothing_is_open(game)) {
            if (game.music() != bgsound) {
                throw std::runtime_error("on the map, the music is \"" + game.music() + '"');
            }
            if (every_control_works(game, roll)) {
                return;
            }
        }
        if (shows_a_hint(game)) {
            follow_hint(game);
        } else {
            game.tap(next_tap(game, roll));
        }
        game.wait(700ms);
    }
    throw std::runtime_error("no way on");
}

} // namespace quillmoor
