/*
 * Runs one round on a board whose prizes are already rolled. Opening it stores the prizes and
 * covers the cells; a tap then locks the board, and a second later the prize is delivered, saved
 * and shown. After three more seconds the other cells are opened too, and the next tap on the
 * stage closes the board and raises left.
 */
#include "park/lottery_board.h"

#include "core/numbers.h"
#include "platform/display/shape.h"
#include "ui/record_views.h"

#include <string>
#include <utility>

namespace quillmoor {
namespace {

// Cells run row by row, five to a row: cell 7 is column 2 of row 1, at {325, 70}.
point place_of(std::size_t cell) {
    constexpr std::size_t columns = 5;
    const std::size_t column = cell % columns;
    const std::size_t row = cell / columns;
    return {5.0 + 160 * column, 10.0 + 60 * row};
}

struct cell_face {
    std::string icon;
    std::string first;
    std::string second;
    text_format format = textfo;
};

cell_face face_of(const dragon_equ& piece) {
    return {.icon = icon_of(piece.sortt),
            .first = decimal(piece.star) + "★",
            .second = "L" + decimal(piece.lv),
            .format = star_format(piece.star)};
}

// Skills and items come here, as both have a level and a count. Equipment takes the overload
// above, which a plain function wins over a template.
template <class Stack>
cell_face face_of(const Stack& stack) {
    return {.icon = icon_of(stack.sortt), .first = "L" + decimal(stack.lv), .second = decimal(stack.num.value())};
}

} // namespace

lottery_board::lottery_board(const screen_kit& kit, inventory& belongings) : screen_kit(kit), owned(belongings) {
    // Keeps the fairground from glittering between the cells.
    auto& backing = layer.make<shape>({0, 0});
    // The second fill is two units shorter, so this colour stays visible as a thin line along the
    // bottom edge.
    backing.fill({0, 0, stage_area.width, 438}, 0xC9963F);
    backing.fill({0, 0, stage_area.width, 436}, 0x2A1030);
    for (std::size_t cell = 0; cell < poke_cells; ++cell) {
        layer.attach(cells.at(cell), place_of(cell));
        cells.at(cell).tapped.add([this, cell] { draw_poke_1(cell); });
    }
}

void lottery_board::open(poke_board rolled) {
    prizes = std::move(rolled);
    for (container& cell : cells) {
        cell.clear();
        cell.make<picture>({0, 0}, stage, "poke_cover_pic0");
    }
    poke_cover_mc_red.detach();
    layer.touchable = true;
    stage.attach(layer);
}

void lottery_board::draw_poke_1(std::size_t cell) {
    poke_c = cell;
    // Locks out further taps, so that one board yields one prize. The layer answers again when the
    // next board opens.
    layer.touchable = false;
    poke_time.once(this, &lottery_board::draw_poke_2);
}

void lottery_board::draw_poke_2() {
    sounds.play_effect(race_dragon_end_sound);
    deliver(prizes.at(poke_c), owned);
    // Saving comes before the reveal, so the prize is already kept during the three seconds that
    // follow.
    saves.save_act();
    tear_open(poke_c);
    // The red frame hangs on the layer and not in the cell, so it outlasts the redrawing of the
    // cells in end_poke_act_1.
    layer.attach(poke_cover_mc_red, place_of(poke_c));
    poke_time2.once(this, &lottery_board::end_poke_act_1);
}

void lottery_board::end_poke_act_1() {
    for (std::size_t cell = 0; cell < poke_cells; ++cell) {
        tear_open(cell);
    }
    // Listening starts only now, so taps made during the waits don't close the board.
    stage.tapped.once(this, &lottery_board::leave);
}

void lottery_board::tear_open(std::size_t cell) {
    constexpr point to_icon_middle{-2, 5};
    const cell_face face = std::visit([](const auto& prize) { return face_of(prize); }, prizes.at(cell));
    container& shown = cells.at(cell);
    shown.clear();
    shown.make<picture>({0, 0}, stage, "poke_cover_pic1");
    shown.make<picture>({5, 10}, stage, face.icon);
    shown.make<text_field>({55, 10}, stage, face.format, text_frame{.width = 55, .nudge = to_icon_middle}, face.first);
    shown.make<text_field>({110, 10}, stage, face.format, text_frame{.width = 40, .nudge = to_icon_middle},
                           face.second);
}

void lottery_board::leave() {
    layer.detach();
    left.raise();
}

} // namespace quillmoor
