// The world: its hundred points, who holds each, and where they and the dragon stand on the map. Points are known by
// their numbers, 1..ponum.
#pragma once

#include <string_view>

namespace quillmoor {

inline constexpr int ponum = 100;
/// Points up to this one are cities held by armies; the rest are the monsters' places.
inline constexpr int last_city = 92;
inline constexpr int phoenix_point = 99;
inline constexpr int max_enemy_lv = 10;

/// In percent: the chance to inflict an ailment, and the resistance to it.
struct ailment_rate {
    int atk_rate = 0;
    int def_rate = 0;
};

struct ailment_rates {
    ailment_rate poison;
    ailment_rate burn;
    ailment_rate blood;
    ailment_rate icy;
};

/// A point's defender before difficulty and conquest make it stronger.
struct army_stats {
    int hp = 0;
    int mp = 0;
    int str = 0;
    int intt = 0;
    int vit = 0;
    int dex = 0;
    int spd = 0;
};

/// What all points of one kind share. Cost and EXP are those of normal difficulty.
struct point_kind {
    int galv = 0;
    int gacost = 0;
    int gaexp = 0;
    /// The enemy's picture: 1 an army, 5..12 the monsters.
    int gacareerpic = 1;
    /// 0 sends magic and special attacks flying, 1 only the special, 2 strikes in place with both.
    int gamelee = 0;
    army_stats gaarmy;
    ailment_rates rates;
};

struct world_point : point_kind {
    /// 1..8 a city of that level, 9..16 one monster's place each.
    int gakind = 0;
    std::string_view gaayname;
};

world_point world_point_at(int point);

/// The AP that is the smallest stake of the dragon race, by city level 1..10.
int lv_ap_cost(int level);

/// A place in the coordinates of the map layer.
struct map_spot {
    double x = 0;
    double y = 0;
};

/// The world picture's top-left corner and its size.
inline constexpr map_spot world_origin{.x = -3300, .y = -800};
inline constexpr double world_width = 7999;
inline constexpr double world_height = 3301;

/// The place at an offset from the world picture's corner.
constexpr map_spot on_world(double dx, double dy) {
    return {.x = world_origin.x + dx, .y = world_origin.y + dy};
}

struct position_state {
    double dragon_x = 390;
    double dragon_y = 210;
    /// Where the phoenix sets out from at every launch, as an offset from the world picture's corner.
    double phoenix_x = 4300;
    double phoenix_y = 1600;

    bool operator==(const position_state&) const = default;
};

/// Where a point's icon is put when the map is laid out. It does not follow the phoenix in its flight.
map_spot point_position(int point, const position_state& positions);

} // namespace quillmoor
