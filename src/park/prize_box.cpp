/*
 * Shows how a prediction turned out and which equipment was won. Each build replaces the pieces,
 * sizes the panel to them, redraws the medals and resets the lines, which fill_line then writes
 * from the stored pieces. A press starts a drag when the list is long.
 */
#include "park/prize_box.h"

#include "park/race_pictures.h"
#include "platform/display/text_field.h"
#include "ui/record_views.h"

#include <utility>

namespace quillmoor {
namespace {

constexpr point home{200, 150};
constexpr double box_width = 400;
constexpr double heading_height = 80;
constexpr double line_height = 40;
constexpr std::size_t lines_that_fit = 6;

double height_of(std::size_t lines) {
    return line_height * static_cast<double>(lines);
}

} // namespace

prize_box::prize_box(display& root, const localised_strings& texts)
    : stage(root), strings(texts), lines(*this, line_height, std::bind_front(&prize_box::fill_line, this)) {
    attach(panel);
    make<picture>({0, 0}, stage, "race_result_heading_pic0");
    attach(medals);
    attach(lines, {0, heading_height});
    pressed.add(this, &prize_box::move_prize);
}

void prize_box::build(podium predicted, podium finishers, std::vector<dragon_equ> won) {
    // The pieces must be in place before lines.reset, because fill_line looks them up by index.
    pieces = std::move(won);
    // The last result may have been dragged away from here.
    position = home;
    // The panel grows with the pieces: three make it 80 + 120 = 200 high.
    draw_panel(panel, box_width, heading_height + height_of(pieces.size()));
    medals.clear();
    make_medal(golden_medal_picture, {30, 30}, predicted.golden == finishers.golden);
    make_medal(silver_medal_picture, {90, 30}, predicted.silver == finishers.silver);
    lines.reset(pieces.size());
}

void prize_box::make_medal(std::string_view medal, point at, bool predicted_right) {
    medals.make<picture>(at, stage, medal);
    if (!predicted_right) {
        medals.make<picture>(at, stage, "x_red_pic0");
    }
}

void prize_box::fill_line(container& line, std::size_t index) {
    const dragon_equ& piece = pieces.at(index);
    line.make<text_field>({5, 0}, stage, star_format(piece.star), text_frame{.width = 300, .nudge = {20, 3}},
                          gain_text(piece, strings));
}

void prize_box::move_prize() {
    // Six lines end at y 150 + 80 + 240 = 470; a seventh would reach 510.
    if (pieces.size() > lines_that_fit) {
        // The negative height lets the box move up from home but not down: with eight pieces, y
        // can go from 150 to -170.
        stage.start_drag(*this, {.x = home.x, .y = home.y, .height = -height_of(pieces.size())});
    }
}

} // namespace quillmoor
