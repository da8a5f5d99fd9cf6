// Damage piles up: a damaged save that the reader accepts is damaged further, so each seed drifts towards the strangest
// game that will still load, and that one is played.
#include "core/fixtures.h"
#include "core/save_format.h"
#include "whole_game/monkey.h"
#include "whole_game/sample_saves.h"
#include "whole_game/seeds.h"

#include <array>
#include <iostream>

namespace quillmoor {
namespace {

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
        return {.begin = begin, .length = end - begin};
    }

    std::string bulky_value() {
        const std::size_t size = any_of(std::array{30, 999, 1001, 5000}, roll);
        return roll.roll(3) == 1 ? std::string(size, '[') + std::string(size, ']') : '"' + std::string(size, 'W') + '"';
    }

    void drop(stretch part) {
        put({.begin = part.begin, .length = part.length + 1}, "");
        forget_a_count();
    }

    void repeat(stretch part) {
        const std::string copy = at(part) + ',';
        for (int left = roll.roll(3); left > 0; --left) {
            text.insert(part.begin, copy);
        }
        forget_a_count();
    }

    /// A list whose length has changed gets past the reader only without its count.
    void forget_a_count() {
        const std::size_t key = text.find(any_of(std::array{"equ_num", "item_num", "skills_num"}, roll));
        if (key != std::string::npos) {
            text[key] = '_';
        }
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
            ASSERT_TRUE(++loaded % 10 != 0 || survives_saving(*state)) << text;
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
