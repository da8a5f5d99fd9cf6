// Belongings to start a test with, and the way into each page of the menu.
#pragma once

#include "core/fixtures.h"
#include "support/test_game.h"

#include <initializer_list>
#include <utility>

namespace quillmoor {

inline constexpr std::string_view growth_button = "menu_dragon_pic0";
inline constexpr std::string_view equipment_button = "menu_equip_pic0";
inline constexpr std::string_view items_button = "menu_item_pic0";
inline constexpr std::string_view skill_button = "menu_skills_pic0";
inline constexpr std::string_view sound_button = "symbol_note_pic0";

/// A game on the page that a button of the main bar opens.
class on_page : public test_game {
public:
    on_page(std::string_view button, const game_state& state, std::string lang = "en")
        : test_game(state, std::move(lang)) {
        tap("menu_pic").tap(button);
    }
};

inline dragon_equ piece_for(body_part part, int star,
                            std::initializer_list<equ_attribute> lines = {{attribute::str, 1}}) {
    return {.sortt = part, .star = star, .qualityy = 6, .attributes = lines};
}

inline void give_item(game_state& state, int no, double count = 1) {
    state.owned.gain_item(english_catalogue().item(no), count);
}

inline void give_skills(game_state& state, std::initializer_list<int> numbers) {
    for (const int no : numbers) {
        state.owned.gain_skill(english_catalogue().skill(no));
    }
}

/// Each stack's catalogue number and count.
template <class Stack>
std::vector<std::pair<int, double>> counts(const std::vector<Stack>& stacks) {
    std::vector<std::pair<int, double>> found;
    found.reserve(stacks.size());
    for (const Stack& stack : stacks) {
        found.emplace_back(stack.no, stack.num.value());
    }
    return found;
}

/// Chooses a row by its name, and pulls the list up by a row so that the next is in reach.
inline void choose_and_pull_up(test_game& game, std::string_view name) {
    game.tap_text(name);
    // The finger lets go on the row it pressed, which slid up with it and is not chosen.
    game.drag({400, 200}, {400, 200 - 55});
}

} // namespace quillmoor
