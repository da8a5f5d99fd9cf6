// The amusement park: the fairground, with the dragon race and the pokepoke lottery on offer. Their pages take the
// entrance's place in front of the same picture, and lead back to it.
#pragma once

#include "park/lottery_board.h"
#include "park/lottery_booth.h"
#include "park/race_lobby.h"
#include "park/race_track.h"
#include "ui/boxes.h"
#include "ui/screen_kit.h"
#include "world/world_screen.h"

#include <string>
#include <string_view>

namespace quillmoor {

class park_screen : private screen_kit {
public:
    park_screen(const screen_kit& kit, world_screen& world, purse_state& purse, inventory& owned,
                const dragon_state& dragon, const capture_states& gastat, const catalogue& lists);

    void playpark();

private:
    /// Returns its button.
    picture& make_attraction(point at, std::string_view button_picture, const std::string& detail);
    void playpark_dragon_race_act();
    void playpark_pokepoke_act();
    void show_entrance();
    void return_act_playpark();

    world_screen& map;

    backdrop sp_playpark{stage, "playpark_pic0"};
    container entrance;
    return_block bar{stage};

    race_lobby lobby;
    race_track track;
    lottery_booth booth;
    lottery_board board;
};

} // namespace quillmoor
