/*
 * Writes games as JSON text and reads them back, to fix what a save must hold. One rich game,
 * well_played, is the sound save that most tests start from; they change its JSON and read the
 * result. Depending on the change, the reader ignores it, brings the value up to date or within
 * bounds, or throws bad_save. The number pairs in a save, such as num_a and num_b, stand for the
 * first less the second.
 */
#include "core/fixtures.h"
#include "core/save_format.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace quillmoor {
namespace {

using namespace testing;
using nlohmann::json;

date_time launch() {
    return on(std::chrono::March / 5, 14, 20);
}

game_state read(const std::string& text) {
    return read_save(text, english_catalogue(), launch());
}

// Fills the game with values that are easily lost on the way: sums such as 0.1 + 0.2 that have no
// short decimal form, a name from another language, and blank slots beside filled ones.
game_state well_played() {
    game_state game = new_game(launch());
    game.progress = {.first_time = tutorial_stage::done,
                     .devil_first = true,
                     .backup1 = 3,
                     .backup2 = 8,
                     .backup3 = 10,
                     .backup10 = true};
    game.progress.gastat[1] = capture::hard;
    game.progress.gastat[ponum] = capture::hell;
    game.positions = {.dragon_x = -2928.123456789, .dragon_y = 0.1 + 0.2};
    game.volumes = {.vocontrol_music = 0.7 + 0.1, .vocontrol_sound = 0};
    game.purse.ap_num.pay(200);
    game.purse.devilcoin_num.gain(100'000);
    game.dragon.dragon_kind = 4;
    game.dragon.move_spd = 3;
    game.dragon.dragon_lv.gain(99);
    raise_base_stats(game.dragon, 2000, 100);

    inventory& owned = game.owned;
    // Two equal wings, so that after equip(0) one is worn and one is still in the list.
    owned.equ.assign(2, {.sortt = body_part::wing,
                         .star = 12,
                         .qualityy = 11,
                         .attributes = {{attribute::maxmp, 96}, {attribute::spd, 120}},
                         .lv = 9,
                         .lv_up_num = 11});
    owned.equip(0);
    owned.gain_item(catalogue{strings_in("ja")}.item(182), 5);
    owned.take_item(0);
    owned.gain_skill(english_catalogue().skill(68));
    // The quotes, the backslash and the line break must be escaped in JSON and come back
    // unchanged.
    owned.gain_skill({.no = 1, .lv = 1, .namee = "\"odd\" \\ name\n"});
    owned.equip_skill(0);
    // The inventory cannot reach the dragon, so the totals of what is worn have to be copied over
    // by hand.
    game.dragon.equ = equ_bonus(owned.equ_equed);
    game.dragon.skills = skills_effect(owned.skills_equed);
    return game;
}

/// A whole save of a new game past its tutorial, with these keys changed.
game_state read_changed(const json& changes) {
    game_state game = new_game(launch());
    game.progress.first_time = tutorial_stage::done;
    json save = json::parse(write_save(game));
    // Replaces whole top-level values; a nested field cannot be changed this way.
    save.update(changes);
    return read(save.dump());
}

TEST(save_format, a_game_comes_back_exactly_as_it_was_left) {
    EXPECT_EQ(read(write_save(new_game(launch()))), new_game(launch()));
    game_state game = well_played();
    game.owned.equ.resize(5000, game.owned.equ.front());
    EXPECT_EQ(read(write_save(game)), game);
}

TEST(save_format, is_one_flat_object_of_72_keys) {
    const json save = json::parse(write_save(well_played()));
    EXPECT_EQ(save.size(), 72);
    EXPECT_EQ(save["mydate"], launch().time_since_epoch().count());
    // The wing's maxmp line of 96 counts twentyfold, hence equ_maxmp 1920. The lists have one
    // entry each, since the other wing and the other skill are worn.
    const json expected = json::parse(R"({"mod_time_hours":9, "mod_time_minutes":35, "devil_first":1, "backup9":0,
        "org_int_a":160, "org_int_b":50, "ap_add":100, "maxap_num_a":505, "maxap_num_b":-115, "equ_maxmp":1920,
        "equ_num":1, "item_num":1, "skills_num":1,
        "equ":[{"no":1, "sortt":5, "star":12, "qualityy":11, "att_amount":2, "att":[2,7], "att_num":[96,120], "lv":9,
                "lv_exp":0, "lv_up_num":11}]})");
    for (const auto& [key, value] : expected.items()) {
        EXPECT_EQ(save.at(key), value) << key;
    }
    // Five were gained and one was taken: the pair keeps both numbers, 5 and 1, and not just the 4
    // that are left.
    EXPECT_EQ(save["itemm"][0]["num_b"], 1);
    // An empty slot is written as a blank piece with number 0, so the array keeps its length.
    EXPECT_EQ(save["equ_equed"][0]["no"], 0);
    EXPECT_EQ(save["gastat"][0], 2);
}

TEST(save_format, keys_it_does_not_know_are_ignored) {
    json save = json::parse(write_save(well_played()));
    save["unknown"] = json::array();
    save["equ"][0]["shine"] = 1;
    save["itemm"][0]["kind"] = "old";
    EXPECT_EQ(read(save.dump()), well_played());
}

TEST(save_format, saves_from_before_skills_and_stacks_are_brought_up_to_date) {
    json save = json::parse(write_save(well_played()));
    for (const char* key : {"skills", "skills_num", "skills_equed"}) {
        save.erase(key);
    }
    json& items = save["itemm"];
    // The copy has to be made before the fields are erased, so that one item lacks its count and
    // the other has one.
    items.push_back(items[0]);
    items[1]["num_a"] = 9;
    items[0].erase("num_a");
    items[0].erase("num_b");
    save["item_num"] = 2;

    const inventory owned = read(save.dump()).owned;
    EXPECT_THAT(owned.skills, IsEmpty());
    EXPECT_THAT(owned.skills_equed, Each(Eq(std::nullopt)));
    // Without the skills keys the save counts as an old one, where an entry is a single item. Both
    // come out as one unit, even the one that says 9 less 1, and they are not merged.
    EXPECT_THAT(owned.item, AllOf(SizeIs(2), Each(Field(&dragon_item::num, guarded_pair{1, 0}))));
}

TEST(save_format, a_dragon_saved_at_a_lethal_blow_has_1_hp) {
    EXPECT_EQ(read_changed({{"nowhp_a", 400}, {"nowhp_b", 400}}).dragon.nowhp.value(), 1);
    // 400 less 950 is -550, which is raised to 1 just like an exact 0.
    EXPECT_EQ(read_changed({{"nowhp_a", 400}, {"nowhp_b", 950}}).dragon.nowhp.value(), 1);
}

TEST(save_format, amounts_beyond_reason_are_brought_within_bounds) {
    const game_state game = read_changed(json::parse(R"({"devilcoin_num_a":1e14, "dss_num_a":1e15,
        "dss_num_b":999999999999993, "dragon_x":1e9, "vocontrol_music":7, "move_spd":0, "equ_vit":-50})"));
    EXPECT_EQ(game.purse.devilcoin_num.value(), 999'999'999);
    // The difference of the two huge numbers is 7, a sound amount, so it is kept and only the pair
    // is written anew as 7 and 0.
    EXPECT_EQ(game.purse.dss_num, (guarded_pair{7, 0}));
    EXPECT_LT(game.positions.dragon_x, 5000);
    EXPECT_EQ(game.volumes.vocontrol_music, 1);
    EXPECT_EQ(game.dragon.move_spd, 1);
    EXPECT_EQ(game.dragon.equ.vit, 0);
}

TEST(save_format, text_that_is_no_save_is_refused) {
    const std::string whole = write_save(well_played());
    constexpr std::string_view key = R"("ap_num_a":)";
    std::string overflowing = whole;
    const std::size_t value = overflowing.find(key) + key.size();
    // The number is put into the text itself, because a double cannot hold 1e999 and the JSON
    // library writes an infinite value as null.
    overflowing.replace(value, overflowing.find(',', value) - value, "1e999");
    // The deep nest of brackets must also end in bad_save; a reader that called itself for each
    // bracket could run out of stack.
    for (const std::string& text :
         {std::string{}, std::string{"[]"}, std::string{R"({"dragon_kind":1})"}, whole.substr(0, whole.size() / 2),
          std::string(100'000, '[') + std::string(100'000, ']'), overflowing}) {
        EXPECT_THROW(read(text), bad_save) << text.substr(0, 40);
    }
}

/// A key or field that a save lacks: it was cut or edited, and reading it as new would lose what it held.
constexpr std::nullopt_t taken_out = std::nullopt;

// Each entry is a JSON pointer and the one change made there. Some values are wrong only beside
// others: equ_num 2 with one piece in the list, att_amount 3 with two lines, or num_b 5 against
// the 5 gained, which leaves an empty stack. An entry at /gastat/100 makes the list one too long.
// A nullptr is a key that is present with a JSON null, unlike taken_out.
TEST(save_format, one_value_that_the_rules_could_not_run_on_or_one_key_missing_refuses_the_save) {
    const json sound = json::parse(write_save(well_played()));
    const std::vector<std::pair<std::string, std::optional<json>>> faults{
        {"/first_time", 3},
        {"/first_time", nullptr},
        {"/dragon_kind", 5},
        {"/dragon_kind", 1.5},
        {"/backup3", -1},
        {"/dragon_lv_b", 0},
        {"/org_dex_b", 199},
        {"/nowhp_a", "full"},
        {"/ap_num_b", 1e300},
        {"/ap_add", "none"},
        {"/mydate", 9e14},
        {"/gastat/99", 4},
        {"/gastat/100", 0},
        {"/equ_num", 2},
        {"/item_num", 0},
        {"/skills", 7},
        {"/equ/0", 1},
        {"/equ/0/no", 0},
        {"/equ/0/sortt", 7},
        {"/equ/0/lv", 10},
        {"/equ/0/att_amount", 3},
        {"/equ/0/att/1", 8},
        {"/equ/0/star", 1e12},
        {"/equ_equed/4/sortt", 1},
        {"/itemm/0/no", 7},
        {"/itemm/0/sortt", 9},
        {"/itemm/0/num_b", 5},
        {"/itemm/0/namee", 0},
        {"/skills_equed/0/no", 74},
        {"/skills/0/dsc", std::string(5000, 'x')},
        {"/first_time", taken_out},
        {"/gastat", taken_out},
        {"/devilcoin_num_b", taken_out},
        {"/dragon_kind", taken_out},
        {"/mydate", taken_out},
        {"/ap_add", taken_out},
        {"/equ_num", taken_out},
        {"/equ_equed", taken_out},
        {"/itemm", taken_out},
        {"/skills_num", taken_out},
        {"/skills_equed", taken_out},
        {"/equ/0/lv_exp", taken_out},
        {"/equ/0/att_num", taken_out},
        {"/equ_equed/4/lv_up_num", taken_out},
        {"/equ_equed/0/sortt", taken_out},
        {"/itemm/0/namee", taken_out},
        {"/itemm/0/num_b", taken_out},
        {"/skills/0/lv", taken_out},
        {"/skills/0/num_a", taken_out},
        {"/skills_equed/0/dsc", taken_out},
        {"/skills_equed/1/sortt", taken_out},
    };
    for (const auto& [where, value] : faults) {
        // A fresh copy each time, so that a refusal can come only from this one fault.
        json save = sound;
        const json::json_pointer pointer{where};
        if (value) {
            save[pointer] = *value;
        } else {
            // The library erases a key through the object that holds it. The count must be 1, so a
            // misspelt key stops the test here.
            ASSERT_EQ(save.at(pointer.parent_pointer()).erase(pointer.back()), 1U) << where;
        }
        EXPECT_THROW(read(save.dump()), bad_save) << where << " = " << value.value_or("taken out");
    }
}

} // namespace
} // namespace quillmoor
