// The result of a race: the two medals, crossed out where the prediction was wrong, and a line for each piece won. One
// that reaches below the stage can be dragged.
#pragma once

#include "core/localised_strings.h"
#include "park/race_rules.h"
#include "platform/display/display.h"
#include "platform/display/shape.h"
#include "ui/visible_rows.h"

#include <string_view>
#include <vector>

namespace quillmoor {

class prize_box : public container {
public:
    prize_box(display& root, const localised_strings& texts);

    void build(podium predicted, podium finishers, std::vector<dragon_equ> won);

private:
    void make_medal(std::string_view medal, point at, bool predicted_right);
    void fill_line(container& line, std::size_t index);
    void move_prize();

    display& stage;
    const localised_strings& strings;
    std::vector<dragon_equ> pieces;

    shape panel;
    container medals;
    visible_rows lines;
};

} // namespace quillmoor
