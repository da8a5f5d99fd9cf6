// How far the player has come: the tutorial, the milestones and the captured world points.
#pragma once

#include "core/world_points.h"

#include <array>
#include <cstddef>

namespace quillmoor {

/// The numbers are those of the save.
enum class tutorial_stage { map_pending, battle_pending, done };

/// The hardest difficulty on which a point has been won. The numbers are those of the save.
enum class capture { none, normal, hard, hell };

struct capture_states {
    std::array<capture, ponum> in_order{};

    /// By the point's number, 1..ponum.
    capture& operator[](int point) { return in_order.at(static_cast<std::size_t>(point - 1)); }
    capture operator[](int point) const { return in_order.at(static_cast<std::size_t>(point - 1)); }
    bool operator==(const capture_states&) const = default;
};

struct progress_state {
    tutorial_stage first_time = tutorial_stage::map_pending;
    /// The closing scene has been seen.
    bool devil_first = false;
    /// Stage of the rating prompt, 0..3.
    int backup1 = 0;
    /// City level of the last guardian announced, 0..8.
    int backup2 = 0;
    /// Devil chests opened, 0..10.
    int backup3 = 0;
    /// Spare flags that the save carries along.
    std::array<double, 6> backup4_to_9{};
    /// The notice of the amusement park has been tapped away.
    bool backup10 = false;
    capture_states gastat;

    bool operator==(const progress_state&) const = default;
};

/// How many world points of an enemy level have been won on the given difficulty or a harder one.
int dss_count(const capture_states& gastat, int level, capture at_least = capture::normal);

} // namespace quillmoor
