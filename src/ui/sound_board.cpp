/*
 * Keeps looping music, the dragon's call and two kinds of effect on channels of their own, so that
 * stopping one leaves the others alone. The code of the current place outlives a suspension and
 * decides which loop starts on return.
 */
#include "ui/sound_board.h"

namespace quillmoor {
namespace {

std::string_view music_of(music_code code) {
    switch (code) {
    case music_code::world_map:
        return bgsound;
    case music_code::army_battle:
        return battle_sound;
    case music_code::other_battle:
        return battle_circus_sound;
    case music_code::temple:
        return temple_sound;
    case music_code::shop:
        return weapon_sound;
    case music_code::none:
        break;
    }
    return {};
}

} // namespace

sound_board::sound_board(speaker& output, event_loop& loop, const volume_state& settings)
    : volumes(settings), bg_sc(output), sp_sc(output), short_sc(output), short2_sc(output), mcTimer60(loop, 60s) {
    mcTimer60.ticked.add(this, &sound_board::roar);
}

void sound_board::change_place(music_code code) {
    change_place(code, music_of(code));
}

void sound_board::change_place(music_code code, std::string_view music) {
    // Stored even while suspended, so a place entered meanwhile has its music on return. A loop
    // given in the code's stead is not stored: resuming starts the code's own.
    now_bg = code;
    play_music(music);
}

void sound_board::play_music(std::string_view music) {
    bg_sc.stop();
    if (!music.empty() && !suspended) {
        bg_sc.loop(music, volumes.vocontrol_music);
    }
}

void sound_board::suspend() {
    suspended = true;
    stop_music();
    stop_roar();
    stop_dragon_call();
}

void sound_board::resume() {
    // Must come before the restart, or play_music would start nothing.
    suspended = false;
    restart_music();
    start_dragon_call();
}

} // namespace quillmoor
