// The box of entrants in the race lobby, and the two medals that the player drags onto them to predict the result.
#pragma once

#include "park/race_rules.h"
#include "platform/display/picture.h"

#include <deque>

namespace quillmoor {

class paddock : public container {
public:
    explicit paddock(display& root);

    /// The medals stay as they are, even one whose entrant leaves.
    void show_entrants(int count);
    void send_medals_home();

    podium prediction() const { return {.golden = golden.entrant, .silver = silver.entrant}; }

private:
    struct medal {
        picture mc;
        point home;
        /// The entrant it was last dropped on; 0 is none.
        int entrant = 0;

        void send_home();
    };

    void pick_up(medal& chosen);
    void drop();

    display& stage;
    picture race_dragon_choose_box_mc;
    container stalls;
    std::deque<picture> race_dragon;
    medal golden;
    medal silver;
    medal* in_hand = nullptr;
};

} // namespace quillmoor
