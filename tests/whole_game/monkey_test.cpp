/*
 * Sends the monkey through the game once for each seed, with two watchers that look on after every
 * action. One requires every entry on the stage to fit and counts which screens were seen, told by
 * their landmark pictures; the other does sums on the raw text of each new save. A watcher
 * complains by throwing, which ends that seed's run with the monkey's account of what it did. The
 * sightings add up over all seeds and are judged only at the end.
 */
#include "core/fixtures.h"
#include "whole_game/monkey.h"
#include "whole_game/sample_saves.h"
#include "whole_game/seeds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace quillmoor {
namespace {

constexpr int actions_per_seed = 1000;
/// A run of this many seeds is long enough to have been everywhere.
constexpr std::size_t seeds_for_every_screen = 200;

struct landmark {
    std::string_view screen;
    /// How the name begins of a picture that only this screen shows, or shows together with the second.
    std::string_view picture;
    // Left empty where one picture is enough, since an empty beginning matches any entry.
    std::string_view beside;
};

// A picture found on two screens needs its companion to tell them apart: use_pic0 means
// battle_items next to dragon_name_pic, but items next to recy_pic0.
constexpr std::array landmarks{
    landmark{.screen = "intro", .picture = "introtext"},
    landmark{.screen = "tutorial", .picture = "red_arrow_pic2"},
    landmark{.screen = "overview", .picture = "small_worldmap_pic0"},
    landmark{.screen = "park_notice", .picture = "new_po_pic0"},
    landmark{.screen = "pre_battle_dialog", .picture = "pre_battle_pic0"},
    landmark{.screen = "lack_of_ap", .picture = "ap_lack_pic0"},
    landmark{.screen = "battle_help", .picture = "battle_intro_pic2"},
    landmark{.screen = "battle", .picture = "battle_btn_pic6"},
    landmark{.screen = "battle_items", .picture = "use_pic0", .beside = "dragon_name_pic"},
    landmark{.screen = "defeat", .picture = "losepic"},
    landmark{.screen = "victory", .picture = "winpic"},
    landmark{.screen = "devil_chest", .picture = "chest_pic0"},
    landmark{.screen = "guardian", .picture = "city_beacon_pic0"},
    landmark{.screen = "rating_prompt", .picture = "ranking_pic0"},
    landmark{.screen = "closing_scene", .picture = "devilking_pic0", .beside = "return_arrow_pic"},
    landmark{.screen = "growth", .picture = "arrow_white_pic0"},
    landmark{.screen = "equipment", .picture = "equ_detail_pic1"},
    landmark{.screen = "items", .picture = "use_pic0", .beside = "recy_pic0"},
    landmark{.screen = "skills", .picture = "skills_detail_pic0"},
    landmark{.screen = "recycling", .picture = "recy_coin_pic0"},
    landmark{.screen = "volumes", .picture = "voice_block"},
    landmark{.screen = "temple", .picture = "tempo_detail_pic"},
    landmark{.screen = "evolution", .picture = "upgrade_pic0"},
    landmark{.screen = "blacksmith", .picture = "lvup_pic0"},
    landmark{.screen = "shop", .picture = "exchange_pic0"},
    landmark{.screen = "potions", .picture = "buy_pic0"},
    landmark{.screen = "purchase", .picture = "message_box_shop_pic0"},
    landmark{.screen = "race_lobby", .picture = "race_dragon_choose_box"},
    landmark{.screen = "race", .picture = "game_set_pic0"},
    landmark{.screen = "lottery_booth", .picture = "pokepokecost_cover_pic0"},
    landmark{.screen = "lottery", .picture = "poke_cover_pic1_red"},
};

// Throws where an EXPECT would let the play go on, so the account ends with the action that led to
// the fault.
void require(bool sound, const std::string& complaint) {
    if (!sound) {
        throw std::runtime_error(complaint);
    }
}

/// Goes by the text itself, as the reader would quietly bring a negative balance back to zero.
void check_the_books(const std::string& text) {
    const auto save = nlohmann::json::parse(text);
    // A balance is kept as two numbers whose difference counts: 120 and 20 stand for 100. A key
    // that is absent makes at() throw, which is reported like any other fault.
    const auto value_of = [&](const std::string& pair) {
        return save.at(pair + "_a").get<double>() - save.at(pair + "_b").get<double>();
    };
    require(save.at("equ_num") == save.at("equ").size(), "equ_num does not match its list");
    require(save.at("item_num") == save.at("itemm").size(), "item_num does not match its list");
    require(save.at("skills_num") == save.at("skills").size(), "skills_num does not match its list");
    // Counts the entries that are not zero, whatever their value, so a 2 adds one and not two.
    const auto captured = std::ranges::count_if(save.at("gastat").get<std::vector<int>>(), std::identity{});
    require(value_of("dss_num") == static_cast<double>(captured), "DSS is not the number of points captured");
    for (const std::string balance : {"devilpower_num", "devilcoin_num", "nowmp", "dragon_exp"}) {
        require(value_of(balance) >= 0, balance + " is below zero");
    }
}

TEST(monkey, cannot_crash_the_game_strand_the_player_overrun_a_text_or_unbalance_the_save) {
    std::map<std::string_view, int> sightings;
    const auto check_the_stage = [&](const std::vector<stage_entry>& seen) {
        for (const stage_entry& entry : seen) {
            require(entry.fits, "this does not fit: " + entry.text);
        }
        for (const auto& [screen, picture, beside] : landmarks) {
            // The index makes an entry even when it adds nothing, so a screen that was never met
            // is still in the map, at zero, for the check at the end. What is counted is
            // inspections, not visits.
            sightings[screen] += holds_picture(seen, picture) && holds_picture(seen, beside);
        }
    };
    const auto run = seeds(static_cast<int>(languages.size()));
    for (const int seed : run) {
        // The remainder deals the languages out in turn, so as many consecutive seeds as there are
        // languages use each one once.
        const std::string lang{languages.at(seed % languages.size()).code};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", in " + lang);
        dice roll{static_cast<std::uint64_t>(seed)};
        // Seeds 1, 26, 51 and so on begin without a save; the others begin from a sample one made
        // with the strings of their language.
        const bool first_launch = seed % 25 == 1;
        test_game game =
            first_launch ? test_game{lang} : test_game{sample_save(catalogue{strings_in(lang)}, roll), lang};
        monkey{game, roll, {.stage = check_the_stage, .save = check_the_books}}.play(actions_per_seed);
    }

    for (const auto& [screen, times] : sightings) {
        RecordProperty(std::string{screen}, times);
        // A run of fewer than 200 seeds only records its counts, as chance alone may keep it out
        // of a rare screen.
        EXPECT_TRUE(times > 0 || run.size() < seeds_for_every_screen) << "never in: " << screen;
    }
}

} // namespace
} // namespace quillmoor
