// A pokepoke board that has been paid for: the player pokes one cell, wins what it holds, and is then shown the rest.
#pragma once

#include "core/inventory.h"
#include "park/lottery_rules.h"
#include "ui/screen_kit.h"

#include <array>
#include <cstddef>

namespace quillmoor {

class lottery_board : private screen_kit {
public:
    lottery_board(const screen_kit& kit, inventory& belongings);

    /// The player has seen the whole board and tapped it away.
    event<> left;

    void open(poke_board rolled);

private:
    void draw_poke_1(std::size_t cell);
    void draw_poke_2();
    void end_poke_act_1();
    void tear_open(std::size_t cell);
    void leave();

    inventory& owned;
    poke_board prizes;
    std::size_t poke_c = 0;

    container layer;
    std::array<container, poke_cells> cells;
    picture poke_cover_mc_red{stage, "poke_cover_pic1_red"};

    timer poke_time{loop, 1s};
    timer poke_time2{loop, 3s};
};

} // namespace quillmoor
