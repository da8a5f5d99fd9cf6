/*
 * Shows the entrants in their stalls and lets the player drag two medals onto them. Pressing a
 * medal puts it in hand and starts the drag; the release settles it on an entrant that it touches.
 * The entrant numbers kept in the medals are what prediction() reports.
 */
#include "park/paddock.h"

#include "park/race_pictures.h"
#include "platform/display/overlap.h"

namespace quillmoor {
namespace {

point stall_of(int number) {
    // Entrants count from 1, hence the subtraction: number 6 is column 1 of row 1, at {260, 100}.
    constexpr int stalls_per_row = 4;
    const int column = (number - 1) % stalls_per_row;
    const int row = (number - 1) / stalls_per_row;
    return {150.0 + 110 * column, 20.0 + 80 * row};
}

} // namespace

void paddock::medal::send_home() {
    mc.position = home;
    entrant = 0;
}

paddock::paddock(display& root)
    : stage(root), race_dragon_choose_box_mc(stage, "race_dragon_choose_box"),
      golden{.mc{stage, golden_medal_picture}, .home{60, 40}}, silver{.mc{stage, silver_medal_picture},
                                                                      .home{60, 120}} {
    attach(race_dragon_choose_box_mc);
    attach(stalls);
    for (medal* each : {&golden, &silver}) {
        attach(each->mc, each->home);
        each->mc.pressed.add([this, each] { pick_up(*each); });
    }
}

void paddock::show_entrants(int count) {
    race_dragon.clear();
    for (int number = 1; number <= count; ++number) {
        // Adding to the end of a deque leaves its elements where they are, so the pictures already
        // attached stay valid.
        stalls.attach(race_dragon.emplace_back(stage, entrant_picture(number)), stall_of(number));
    }
}

void paddock::send_medals_home() {
    golden.send_home();
    silver.send_home();
}

void paddock::pick_up(medal& chosen) {
    in_hand = &chosen;
    attach(chosen.mc);
    stage.start_drag(chosen.mc, race_dragon_choose_box_mc.box());
    stage.released.once(this, &paddock::drop);
}

void paddock::drop() {
    // Of two entrants that the medal touches, the higher number takes it.
    for (int number = static_cast<int>(race_dragon.size()); number >= 1; --number) {
        if (overlaps(in_hand->mc, race_dragon.at(number - 1))) {
            in_hand->mc.position = stall_of(number);
            in_hand->entrant = number;
            break;
        }
    }
    // One entrant can't hold both medals: the one just dropped goes home and the other stays. This
    // also sends home a medal that missed while neither has an entrant, since both are then 0.
    if (golden.entrant == silver.entrant) {
        in_hand->send_home();
    }
}

} // namespace quillmoor
