/*
 * Sends text commands to a running game and reads the JSON answers, first through a whole start
 * and then with lines that must be refused.
 */
#include "drive/commands.h"
#include "support/test_game.h"

#include <nlohmann/json.hpp>

namespace quillmoor {
namespace {

using nlohmann::json;

TEST(commands, play_the_game_and_answer_when_its_save_is_on_disk) {
    test_game game;
    const auto ask = [&](const std::string& line) { return json::parse(run_command(game.app(), line)); };
    EXPECT_EQ(ask("stage"), json::parse(R"({"stage":[{"asset":"vesklogo","box":[320,150,160,124]}]})"));

    // The presses go through the title and the intro to the map, where the first save is written.
    // It is read right after the last answer, with no wait between.
    for (const char* line :
         {"wait 1400", "press 700.5 400", "move 0 0", "release 701 401", "wait 20000", "tap 740 430"}) {
        EXPECT_EQ(ask(line), json::object()) << line;
    }
    EXPECT_EQ(json::parse(game.save_folder().read("save.json")).size(), 72U);
    EXPECT_THAT(ask("sounds")["sounds"],
                testing::Contains(json::parse(R"({"asset":"bg_sud","volume":0.5,"loop":true})")));
    // Asking for the sounds also empties the list, so a second question gets none.
    EXPECT_THAT(ask("sounds")["sounds"], testing::IsEmpty());
    // The JSON library sorts keys by name, which is why color, fits and text stand next to each
    // other here.
    EXPECT_THAT(ask("stage").dump(), testing::HasSubstr(R"("color":"000000","fits":true,"text":"×20")"));

    ask("picture gogopic " + (game.save_folder().path() / "go.png").string());
    EXPECT_THAT(game.save_folder().read("go.png"), testing::StartsWith("\x89PNG"));
}

TEST(commands, that_make_no_sense_are_answered_with_an_error) {
    test_game game;
    // The lines have missing, malformed or impossible arguments. The last is not valid UTF-8, and
    // even then the answer must be JSON that can be parsed.
    for (const char* line :
         {"", "fly", "tap 1", "tap a b", "wait -5", "luck 1", "billing fail sell no", "billing fail init",
          "picture no_such_picture out.png", "shot /no/such/folder.png", "\xFF"}) {
        EXPECT_TRUE(json::parse(run_command(game.app(), line)).contains("error")) << line;
    }
}

} // namespace
} // namespace quillmoor
