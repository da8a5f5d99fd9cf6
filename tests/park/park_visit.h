// A test game in the amusement park, with the gestures that its games need.
#pragma once

#include "park/race_pictures.h"
#include "support/arrive_at.h"

#include <string>
#include <string_view>
#include <utility>

namespace quillmoor {

inline constexpr std::string_view race_button = "playpark_dragon_race_pic0";
inline constexpr std::string_view lottery_button = "playpark_pokepoke_pic0";

inline game_state owning(double ap, double dc) {
    game_state state = past_the_tutorial();
    state.purse.ap_num.set(ap);
    state.purse.devilcoin_num.set(dc);
    return state;
}

class park_visit : public arrive_at {
public:
    explicit park_visit(std::string_view attraction, const game_state& state = past_the_tutorial(),
                        std::string lang = "en")
        : arrive_at(building::park, state, std::move(lang)) {
        tap(attraction);
    }

    void put(std::string_view medal, int entrant) { drag(place_of(medal), place_of(entrant_picture(entrant))); }

    /// Starts a race in which all run alike, so that the highest number wins and the next highest comes second.
    test_game& race(int golden, int silver) {
        put(golden_medal_picture, golden);
        put(silver_medal_picture, silver);
        return luck(0.5).tap("ok_pic0");
    }
};

} // namespace quillmoor
