// Damage piles up: a damaged save that the reader accepts is damaged further, so each seed drifts towards the strangest
// game that will still load, and that one is played.
#include "core/fixtures.h"
#include "core/save_format.h"
#include "core/save_keys.h"
#include "whole_game/monkey.h"
#include "whole_game/sample_saves.h"
#include "whole_game/seeds.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

namespace quillmoor {
namespace {

using nlohmann::json;

constexpr int saves_per_seed = 1000;
constexpr int actions_per_seed = 150;
/// Longer ones are read, but not built upon.
constexpr std::size_t longest_kept = 6000;

constexpr std::array odd_numbers{
    "0",
    "-0.0",
    "1",
    "-1",
    "2",
    "3",
    "4",
    "5",
    "6",
    "7",
    "8",
    "9",
    "10",
    "11",
    "73",
    "99",
    "100",
    "182",
    "0.5",
    "1e-9",
    "5e-324",
    "10000",
    "10001",
    "1000000",
    "1e8",
    "-1e8",
    "999999999",
    "-999999999",
    "2147483647",
    "2147483648",
    "-2147483649",
    "1e12",
    "253402300799999",
    "-253402300799999",
    "1e15",
    "-1e15",
    "9007199254740993",
    "18446744073709551616",
    "1e308",
    "1e999",
};

constexpr std::array odd_values{
    "null",
    "true",
    "[]",
    "{}",
    "[[]]",
    "[null]",
    "[1,2,3,4,5,6,7]",
    R"({"no":1})",
    R"({"no":0})",
    R"("")",
    R"("7")",
    R"("\u0000")",
    R"("\n\n\n\t\r")",
    R"("\"\\")",
    R"("\ud83d\udc09 \u202e \u0301")",
    R"("\ud800")",
    "\"\xff\"",
    "NaN",
};

struct stretch {
    std::size_t begin = 0;
    std::size_t length = 0;
};

/// Works on the text, as a tree would take far longer to copy and print than the reader takes to read it.
class vandal {
public:
    vandal(std::string save, dice& chance) : text(std::move(save)), roll(chance) {}

    std::string damaged() && {
        const int kind = roll.percent();
        if (kind <= 45) {
            put(value(), any_of(odd_numbers, roll));
        } else if (kind <= 50) {
            put(element(), any_of(odd_numbers, roll));
        } else if (kind <= 58) {
            put(roll.roll(2) == 1 ? value() : element(), any_of(odd_values, roll));
        } else if (kind <= 60) {
            put(value(), bulky_value());
        } else if (kind <= 68) {
            const std::string other = at(value());
            put(value(), other);
        } else if (kind <= 73) {
            drop(element());
        } else if (kind <= 80) {
            repeat(element());
        } else if (kind <= 85) {
            forget_a_member();
        } else {
            damage_bytes();
        }
        return std::move(text);
    }

private:
    std::size_t somewhere() { return roll.index(static_cast<int>(text.size())); }
    std::string at(stretch part) const { return text.substr(part.begin, part.length); }
    void put(stretch part, std::string_view instead) { text.replace(part.begin, part.length, instead); }

    /// What follows a key.
    stretch value() { return following(":"); }
    /// An entry of a list, or a key with its value.
    stretch element() { return following("[{,"); }

    stretch following(std::string_view marks) {
        const std::size_t begin = text.find_first_of(marks, somewhere()) + 1;
        return {.begin = begin, .length = end_of(begin) - begin};
    }

    /// Where the value that begins here ends: at the comma after it, or at the bracket that closes what holds it.
    std::size_t end_of(std::size_t begin) const {
        std::size_t end = begin;
        bool quoted = false;
        for (int depth = 0; end < text.size(); ++end) {
            const char letter = text[end];
            quoted = quoted != (letter == '"');
            depth += quoted ? 0 : (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
            if (depth < 0 || (depth == 0 && !quoted && letter == ',')) {
                break;
            }
        }
        return end;
    }

    std::string bulky_value() {
        const std::size_t size = any_of(std::array{30, 999, 1001, 5000}, roll);
        return roll.roll(3) == 1 ? std::string(size, '[') + std::string(size, ']') : '"' + std::string(size, 'W') + '"';
    }

    void drop(stretch part) {
        put({.begin = part.begin, .length = part.length + 1}, "");
        recount();
    }

    void repeat(stretch part) {
        const std::string copy = at(part) + ',';
        for (int left = roll.roll(3); left > 0; --left) {
            text.insert(part.begin, copy);
        }
        recount();
    }

    /// A key of the save or a field of a record, with its value, as an editor or a cut might take it.
    void forget_a_member() {
        const std::size_t colon = text.find("\":", somewhere());
        const std::size_t begin = colon == std::string::npos || colon == 0 ? 0 : text.rfind('"', colon - 1);
        if (begin == 0 || begin == std::string::npos) {
            return;
        }
        const std::size_t end = end_of(colon + 2);
        if (text[begin - 1] == ',') {
            text.erase(begin - 1, end - begin + 1);
        } else {
            text.erase(begin, end - begin + (end < text.size() && text[end] == ','));
        }
    }

    /// A list whose length has changed gets past the reader only with its count mended.
    void recount() {
        for (const auto& [list, count] :
             {std::pair{"\"equ\":[", "\"equ_num\":"}, std::pair{"\"itemm\":[", "\"item_num\":"},
              std::pair{"\"skills\":[", "\"skills_num\":"}}) {
            const std::size_t entries = text.find(list);
            const std::size_t key = text.find(count);
            if (entries != std::string::npos && key != std::string::npos) {
                const std::size_t begin = key + std::string_view{count}.size();
                put({.begin = begin, .length = end_of(begin) - begin},
                    std::to_string(length_of_list(entries + std::string_view{list}.size())));
            }
        }
    }

    /// The entries of the list whose first entry begins here.
    std::size_t length_of_list(std::size_t begin) const {
        std::size_t entries = 0;
        for (std::size_t at = begin; at < text.size() && text[at] != ']'; ++at) {
            ++entries;
            at = end_of(at);
            if (at >= text.size() || text[at] != ',') {
                break;
            }
        }
        return entries;
    }

    void damage_bytes() {
        const std::size_t place = somewhere();
        const std::string noise(roll.roll(2), static_cast<char>(roll.index(256)));
        switch (roll.roll(5)) {
        case 1:
            text[place] = static_cast<char>(text[place] ^ (1 << roll.index(8)));
            break;
        case 2:
            text.insert(place, noise);
            break;
        case 3:
            text.erase(place, roll.roll(40));
            break;
        case 4:
            text.insert(place, text.substr(somewhere(), roll.roll(200)));
            break;
        default:
            text.resize(place);
        }
    }

    std::string text;
    dice& roll;
};

/// Long lists would draw most of the damage, and add nothing new.
std::string short_save(dice& roll) {
    game_state state = sample_save(english_catalogue(), roll);
    const auto shorten = [](auto& list) { list.resize(std::min<std::size_t>(list.size(), 2)); };
    shorten(state.owned.equ);
    shorten(state.owned.item);
    shorten(state.owned.skills);
    return write_save(state);
}

std::optional<game_state> accepted(std::string_view text) {
    try {
        return read_save(text, english_catalogue(), test_launch());
    } catch (const bad_save&) {
        return std::nullopt;
    }
}

/// The first key or field that the writer gives this state and the text lacks, but for what saves from before skills
/// and stacks lack; nothing if the text is whole.
std::string missing_from(const json& text, const json& whole, const std::string& where = {}) {
    if (text.is_object() && whole.is_object()) {
        for (const auto& [key, value] : whole.items()) {
            const std::string path = where + '/' + key;
            if (!text.contains(key)) {
                return path;
            }
            if (std::string deeper = missing_from(text[key], value, path); !deeper.empty()) {
                return deeper;
            }
        }
    } else if (text.is_array() && whole.is_array()) {
        for (std::size_t entry = 0; entry < std::min(text.size(), whole.size()); ++entry) {
            if (std::string deeper = missing_from(text[entry], whole[entry], where + '/' + std::to_string(entry));
                !deeper.empty()) {
                return deeper;
            }
        }
    }
    return {};
}

std::string missing_from(std::string_view text, const game_state& state) {
    const json read = json::parse(text);
    json whole = json::parse(write_save(state));
    whole.erase(std::string{save_keys::dp_paid});
    if (!read.contains("skills")) {
        for (const char* key : {"skills", "skills_num", "skills_equed"}) {
            whole.erase(key);
        }
    }
    if (const json& items = read.at("itemm"); !items.empty() && !items.front().contains("num_a")) {
        for (json& item : whole.at("itemm")) {
            item.erase("num_a");
            item.erase("num_b");
        }
    }
    return missing_from(read, whole);
}

bool survives_saving(const game_state& state) {
    std::optional<game_state> again = accepted(write_save(state));
    if (again) {
        // Each launch writes its own date.
        again->clock = state.clock;
    }
    return again == state;
}

TEST(fuzzed_saves, are_refused_or_else_can_be_played_and_saved_again) {
    int read = 0;
    int loaded = 0;
    for (const int seed : seeds(3)) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        dice roll{static_cast<std::uint64_t>(seed)};
        std::string strangest = short_save(roll);
        for (int left = saves_per_seed; left > 0; --left, ++read) {
            std::string text = vandal{strangest, roll}.damaged();
            const std::optional<game_state> state = accepted(text);
            if (!state) {
                continue;
            }
            // A fault stays in the text as the damage piles up, so it is enough to look now and then.
            if (++loaded % 10 == 0) {
                ASSERT_EQ(missing_from(text, *state), "") << "a save that lacks it was accepted: " << text;
                ASSERT_TRUE(survives_saving(*state)) << text;
            }
            if (text.size() <= std::max(longest_kept, strangest.size())) {
                strangest = std::move(text);
            }
        }

        test_game game{std::string{any_of(languages, roll).code}};
        game.save_folder().write("save.json", strangest);
        monkey{game.start(), roll}.play(actions_per_seed);
    }
    std::cout << loaded << " of " << read << " damaged saves were accepted\n";
    EXPECT_GT(loaded, read / 10) << "the damage is too crude to get far into the reader";
}

} // namespace
} // namespace quillmoor
