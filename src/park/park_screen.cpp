/*
 * Ties the park's pages together through their events. The backdrop stays on the stage for the
 * whole visit, while the entrance, the race pages and the lottery pages take turns in front of it.
 * Leaving the lobby or the booth brings the entrance back, and leaving the entrance returns to the
 * map.
 */
#include "park/park_screen.h"

namespace quillmoor {

park_screen::park_screen(const screen_kit& kit, world_screen& world, purse_state& purse, inventory& owned,
                         const dragon_state& dragon, const capture_states& gastat, const catalogue& lists)
    : screen_kit(kit), map(world), lobby(kit, purse, dragon, gastat), track(kit, owned), booth(kit, purse, lists),
      board(kit, owned) {
    entrance.attach(bar);
    bar.arrow.tapped.add(this, &park_screen::return_act_playpark);
    make_attraction({42, 50}, "playpark_dragon_race_pic0", strings.playpark_dragon_race_detail)
        .tapped.add(this, &park_screen::playpark_dragon_race_act);
    make_attraction({42, 205}, "playpark_pokepoke_pic0", strings.playpark_pokepoke_detail)
        .tapped.add(this, &park_screen::playpark_pokepoke_act);

    // The race goes round in a loop: a placed bet starts the track, and leaving the track opens
    // the lobby again for another bet.
    lobby.bet_placed.add(&track, &race_track::race_dragon_game_start);
    track.left.add(&lobby, &race_lobby::open);
    lobby.left.add(this, &park_screen::show_entrance);

    // The lottery loops likewise, from booth to board and back, and the booth opens with no price
    // chosen.
    booth.board_bought.add(&board, &lottery_board::open);
    board.left.add(&booth, &lottery_booth::open);
    booth.left.add(this, &park_screen::show_entrance);
}

picture& park_screen::make_attraction(point at, std::string_view button_picture, const std::string& detail) {
    constexpr text_frame detail_frame{.width = 500, .height = 120, .word_wrap = true, .nudge = off_the_frame};
    auto& button = entrance.make<picture>(at, stage, button_picture);
    // The box and text are placed from the button's right edge. A button 100 wide at {42, 50} puts
    // the box at {149, 50} and the text at {152, 55}.
    const point beside = at + point{button.width(), 0};
    entrance.make<picture>(beside + point{7, 0}, stage, "playpark_message_box_pic0");
    entrance.make<text_field>(beside + point{10, 5}, stage, textfo, detail_frame, detail);
    return button;
}

void park_screen::playpark() {
    stage.attach(sp_playpark);
    show_entrance();
}

void park_screen::show_entrance() {
    stage.attach(entrance);
}

void park_screen::playpark_dragon_race_act() {
    entrance.detach();
    lobby.open();
}

void park_screen::playpark_pokepoke_act() {
    entrance.detach();
    booth.open();
}

void park_screen::return_act_playpark() {
    entrance.detach();
    sp_playpark.detach();
    map.return_to_map(building::park);
    // A stake paid in the lobby lowers the AP, so its display is brought up to date on the way
    // out.
    status.show_ap();
}

} // namespace quillmoor
