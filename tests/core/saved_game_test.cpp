/*
 * Plays out launches over a real folder to check which save a game starts from and which files it
 * leaves. A launch that loads save.json keeps a copy as save-last-good.json. When save.json is
 * damaged, the launch sets it aside under a new name, says so in one line on stderr and goes on
 * from the copy. A missing save.json is no damage and means a new game.
 */
#include "core/fixtures.h"
#include "core/save_format.h"
#include "core/saved_game.h"
#include "platform/local_store.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <ostream>

namespace quillmoor {
namespace {

using namespace testing;
using nlohmann::json;

// Each launch and each save opens its own store on the same folder, so nothing but the files
// passes from one to the next.
struct launching : Test {
    /// The form of the dragon that a launch finds, or nothing for a new game.
    std::optional<int> launch() {
        local_store store{folder.path()};
        // The capture covers only the load, so said holds the complaints of the latest launch and
        // no earlier ones.
        internal::CaptureStderr();
        const auto game = saved_game{store}.load(english_catalogue(), {});
        said = internal::GetCapturedStderr();
        return game ? std::optional{game->dragon.dragon_kind} : std::nullopt;
    }

    long lines_said() const { return std::ranges::count(said, '\n'); }

    void save(const game_state& state) const {
        local_store store{folder.path()};
        saved_game{store}.write(state);
    }

    // The form serves as a mark that tells which save a launch has found.
    void save_in_form(int dragon_kind) const { save({.dragon = {.dragon_kind = dragon_kind}}); }

    scratch_folder folder;
    std::string said;
};

/// A dragon of form 2 with a piece of equipment, an item and a skill.
game_state owning_a_little() {
    game_state game{.dragon = {.dragon_kind = 2}};
    game.owned.equ.push_back({.sortt = body_part::tail, .star = 4, .qualityy = 3, .attributes = {{attribute::str, 6}}});
    game.owned.gain_item(english_catalogue().item(21), 3);
    game.owned.gain_skill(english_catalogue().skill(68));
    return game;
}

TEST_F(launching, without_a_save_is_a_new_game_even_if_there_once_was_one) {
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_THAT(folder.file_names(), IsEmpty());
    save_in_form(2);
    EXPECT_EQ(launch(), 2);
    std::filesystem::remove(folder.path() / "save.json");
    // The last good copy is still there, but it is not used: the player has no save, so a new game
    // starts without complaint.
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_EQ(lines_said(), 0);
}

struct damage {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    /// What the complaint must name.
    const char* named;
    std::function<std::string(json)> done;
};

// GoogleTest finds this by its name and prints the case with it; otherwise it would show the bytes
// of the struct.
void PrintTo(const damage& each, std::ostream* out) {
    *out << each.name;
}

// Only the pointer to the text is captured, so it must outlive the returned function, as a string
// literal does.
std::function<std::string(json)> without(const char* where) {
    return [where](json save) {
        const json::json_pointer pointer{where};
        save.at(pointer.parent_pointer()).erase(pointer.back());
        return save.dump();
    };
}

struct launching_after : launching, WithParamInterface<damage> {};

TEST_P(launching_after, keeps_the_damaged_save_and_goes_on_from_the_last_that_loaded) {
    save(owning_a_little());
    // This launch is needed for its effect: it loads the sound save and so makes the last good
    // copy.
    launch();
    const std::string good = folder.read("save-last-good.json");
    ASSERT_EQ(good, folder.read("save.json"));

    const std::string damaged = GetParam().done(json::parse(good));
    folder.write("save.json", damaged);
    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(lines_said(), 1);
    EXPECT_THAT(said, HasSubstr(GetParam().named));
    EXPECT_EQ(folder.read("save-damaged-1.json"), damaged);
    EXPECT_EQ(folder.read("save-last-good.json"), good);

    // A launch without save.json would be a new game, so the one before must have put a sound save
    // back in its place. That is why this one finds form 2 and has nothing to say.
    EXPECT_EQ(launch(), 2) << "quitting before the next save loses nothing";
    EXPECT_EQ(lines_said(), 0);
    EXPECT_EQ(folder.read("save-last-good.json"), good);
}

// No piece is worn in this save, so slot 2 is a blank one. It must have all its fields too, and
// the complaint still calls it a worn piece.
INSTANTIATE_TEST_SUITE_P(
    saves, launching_after,
    Values(damage{"cut_short", "not valid JSON", [](const json& save) { return save.dump().substr(0, 200); }},
           damage{"without_a_key", "gastat is missing", without("/gastat")},
           damage{"with_a_piece_missing_a_field", "lv_up_num is missing from a piece", without("/equ/0/lv_up_num")},
           damage{"with_a_blank_slot_missing_a_field", "att is missing from a worn piece", without("/equ_equed/2/att")},
           damage{"with_an_item_missing_a_field", "namee is missing from an item", without("/itemm/0/namee")},
           damage{"with_a_skill_missing_a_field", "lv is missing from a skill", without("/skills/0/lv")}),
    [](const auto& each) { return std::string{each.param.name}; });

TEST_F(launching, from_before_skills_and_stacks_brings_the_save_up_to_date_as_it_is) {
    json old = json::parse(write_save(owning_a_little()));
    for (const char* key : {"skills", "skills_num", "skills_equed"}) {
        old.erase(key);
    }
    old["itemm"][0].erase("num_a");
    old["itemm"][0].erase("num_b");
    folder.write("save.json", old.dump());

    EXPECT_EQ(launch(), 2);
    EXPECT_EQ(lines_said(), 0);
    EXPECT_THAT(folder.file_names(), UnorderedElementsAre("save.json", "save-last-good.json"));
    // The copy is the old text itself, byte for byte, and not the save as it would be written
    // today.
    EXPECT_EQ(folder.read("save-last-good.json"), old.dump());
}

TEST_F(launching, with_nothing_usable_keeps_all_of_it_and_starts_anew) {
    // A folder of that name stands for a save that exists but cannot be read, while "{}" is valid
    // JSON with no keys. Both are renamed, and one line covers the two.
    std::filesystem::create_directory(folder.path() / "save.json");
    folder.write("save-last-good.json", "{}");
    EXPECT_EQ(launch(), std::nullopt);
    EXPECT_EQ(lines_said(), 1);
    EXPECT_THAT(folder.file_names(), UnorderedElementsAre("save-damaged-1.json", "save-last-good-damaged-1.json"));
}

} // namespace
} // namespace quillmoor
