// A test game in a battle for a world point, and the taps that bring one to a win.
#pragma once

#include "support/arrive_at.h"
#include "world/enemy.h"

namespace quillmoor {

/// Reads as a call, like `arrive_at`. The opening is over and the dragon's commands are offered. Every draw of the dice
/// gives 0.5, until the test says otherwise: no rare enemy, no critical blow, and the enemy uses its magic.
class fight_at : public arrive_at {
public:
    /// `variant_draw` alone picks a rare enemy in a city: see `elite_draw` and `circle_monster_draw`.
    explicit fight_at(int point_number, const game_state& state = past_the_tutorial(), std::string lang = "en",
                      difficulty chosen = difficulty::normal, double variant_draw = 0.5);

    /// Gives the command as soon as its button is offered.
    fight_at& command(std::string_view button);
    /// Fells the enemy with one claw, which takes an `overwhelming` dragon, and waits for the result. The draws are the
    /// first that the rewards take.
    fight_at& win(std::initializer_list<double> reward_draws = {});
};

inline constexpr double elite_draw = 0.03;
inline constexpr double circle_monster_draw = 0.08;

inline constexpr std::string_view claw_button = "battle_btn_pic0";
inline constexpr std::string_view breath_button = "battle_btn_pic1";
inline constexpr std::string_view special_button = "battle_btn_pic2";
inline constexpr std::string_view guard_button = "battle_btn_pic3";
inline constexpr std::string_view magic_guard_button = "battle_btn_pic4";
inline constexpr std::string_view counter_button = "battle_btn_pic5";
inline constexpr std::string_view flee_button = "battle_btn_pic6";
inline constexpr std::string_view item_button = "battle_btn_pic7";

/// The same state with equipment bonuses that no enemy can dodge or survive. The base stats stay as they are.
game_state overwhelming(game_state state = past_the_tutorial());

} // namespace quillmoor
