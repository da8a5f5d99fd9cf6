// The game's sounds and the rules for playing them: one loop of music for the current place, effects over it, and the
// dragon's call once a minute.
#pragma once

#include "core/volumes.h"
#include "platform/event_loop.h"
#include "platform/sound.h"

#include <string_view>

namespace quillmoor {

inline constexpr std::string_view open_sound = "open_sud";
inline constexpr std::string_view bgsound = "bg_sud";
inline constexpr std::string_view battle_sound = "battle_sud";
inline constexpr std::string_view battle_circus_sound = "battle_circus_sud";
inline constexpr std::string_view temple_sound = "temple_sud";
inline constexpr std::string_view weapon_sound = "weapon_sud";
inline constexpr std::string_view playpark_chinese_dance_sound = "playpark_chinese_dance_sud";
inline constexpr std::string_view racing_music_sound = "racing_music_sud";

inline constexpr std::string_view dragonsound = "dragon_sud";
inline constexpr std::string_view thouder_sound = "thouder_sud";
inline constexpr std::string_view pre_battle_sound = "pre_battle_sud";
inline constexpr std::string_view battle_start_sound = "battle_start_sud";
inline constexpr std::string_view normal_atk_sound = "normal_atk_sud";
inline constexpr std::string_view sp_atk_sound = "sp_atk_sud";
inline constexpr std::string_view fire_ball_sound = "fire_ball_sud";
inline constexpr std::string_view crihit_sound = "crihit_sud";
inline constexpr std::string_view recover_sound = "recover_sud";
inline constexpr std::string_view race_dragon_enter_sound = "race_dragon_enter_sud";
inline constexpr std::string_view race_dragon_ready_sound = "race_dragon_ready_sud";
inline constexpr std::string_view race_dragon_start_sound = "race_dragon_start_sud";
inline constexpr std::string_view race_dragon_end_sound = "race_dragon_end_sud";

/// Names the loop that starts again when the game returns from the background. The park counts as the temple, and the
/// blacksmith as the shop.
enum class music_code { none, world_map, army_battle, other_battle, temple, shop };

class sound_board {
public:
    sound_board(speaker& output, event_loop& loop, const volume_state& settings);

    /// Sets the code and starts its loop, or another in its stead.
    void change_place(music_code code);
    void change_place(music_code code, std::string_view music);
    /// These leave the code as it is.
    void play_music(std::string_view music);
    void stop_music() { bg_sc.stop(); }
    void restart_music() { change_place(now_bg); }

    void play_effect(std::string_view effect) { short_sc.play(effect, volumes.vocontrol_sound); }
    /// Cuts off the latest effect only.
    void stop_effect() { short_sc.stop(); }
    void play_explosion(std::string_view effect) { short2_sc.play(effect, volumes.vocontrol_sound); }
    void stop_explosion() { short2_sc.stop(); }

    void roar() { sp_sc.play(dragonsound, volumes.vocontrol_sound); }
    void stop_roar() { sp_sc.stop(); }
    void start_dragon_call() { mcTimer60.start(); }
    void stop_dragon_call() { mcTimer60.stop(); }

    /// For going to the background and coming back. An effect under way plays to its end. Timed scenes run on
    /// meanwhile, but their music waits for the return.
    void suspend();
    void resume();

private:
    const volume_state& volumes;
    music_code now_bg = music_code::none;
    bool suspended = false;
    sound_channel bg_sc;
    sound_channel sp_sc;
    sound_channel short_sc;
    sound_channel short2_sc;
    timer mcTimer60;
};

} // namespace quillmoor
