/*
 * Answers questions about the points of the world from constant tables. A point's number picks its
 * row in places, and the kind found there picks the row in kinds that holds the defender and the
 * costs, so many cities share one set of figures. A separate table gives the race stakes by level.
 * All the tables are read through row(), which turns numbers counted from 1 into indexes and
 * checks them. Nothing here changes at run time; the one place that can differ between games is
 * the phoenix's, which the caller passes in.
 */
#include "core/world_points.h"

#include <array>
#include <cstddef>

namespace quillmoor {
namespace {

// What sets one point apart from the others of its kind. Whatever the points of a kind have in
// common stands in kinds, so a change to one row there reaches each point that names it: a new hp
// in row 2 alters Quito and Brasilia alike.
struct place {
    // Views a string literal, which lives as long as the program, so the name handed out in a
    // world_point stays valid however long the caller keeps it.
    std::string_view name;
    // A row number in kinds, counted from 1. It equals galv only for the cities, 1..8; kind 9, for
    // one, has galv 4. The default 0 matches no row, so looking up a point whose kind was left out
    // throws.
    int kind = 0;
    /// From the world picture's corner.
    int dx = 0;
    // Grows to the south, as dx grows to the east: Helsinki has 238, Cape Town 2325.
    int dy = 0;
};

// clang-format off
constexpr std::array<point_kind, 16> kinds{{
    // The armies of the cities.
    {.galv = 1, .gacost = 4, .gaexp = 1, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 500, .mp = 0, .str = 8, .intt = 8, .vit = 8, .dex = 8, .spd = 8},
     .rates = {.poison = {0, 20}, .burn = {10, 10}, .blood = {0, 100}, .icy = {0, 50}}},
    {.galv = 2, .gacost = 6, .gaexp = 2, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 1300, .mp = 0, .str = 30, .intt = 30, .vit = 30, .dex = 30, .spd = 30},
     .rates = {.poison = {0, 20}, .burn = {5, 15}, .blood = {0, 100}, .icy = {0, 30}}},
    {.galv = 3, .gacost = 7, .gaexp = 3, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 1800, .mp = 0, .str = 50, .intt = 50, .vit = 50, .dex = 50, .spd = 50},
     .rates = {.poison = {0, 20}, .burn = {10, 15}, .blood = {0, 100}, .icy = {0, 30}}},
    {.galv = 4, .gacost = 9, .gaexp = 4, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 2700, .mp = 0, .str = 95, .intt = 95, .vit = 95, .dex = 95, .spd = 95},
     .rates = {.poison = {0, 20}, .burn = {10, 15}, .blood = {0, 100}, .icy = {0, 30}}},
    {.galv = 5, .gacost = 15, .gaexp = 5, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 4800, .mp = 0, .str = 150, .intt = 150, .vit = 150, .dex = 150, .spd = 150},
     .rates = {.poison = {0, 20}, .burn = {10, 20}, .blood = {0, 100}, .icy = {0, 35}}},
    {.galv = 6, .gacost = 24, .gaexp = 6, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 7200, .mp = 0, .str = 240, .intt = 240, .vit = 240, .dex = 240, .spd = 240},
     .rates = {.poison = {0, 20}, .burn = {15, 20}, .blood = {10, 100}, .icy = {0, 40}}},
    {.galv = 7, .gacost = 33, .gaexp = 7, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 11000, .mp = 0, .str = 370, .intt = 370, .vit = 370, .dex = 370, .spd = 370},
     .rates = {.poison = {0, 20}, .burn = {15, 25}, .blood = {20, 100}, .icy = {0, 45}}},
    {.galv = 8, .gacost = 50, .gaexp = 8, .gacareerpic = 1, .gamelee = 0,
     .gaarmy = {.hp = 17000, .mp = 0, .str = 550, .intt = 550, .vit = 550, .dex = 550, .spd = 550},
     .rates = {.poison = {0, 20}, .burn = {20, 25}, .blood = {30, 100}, .icy = {0, 50}}},
    // The monsters.
    {.galv = 4, .gacost = 10, .gaexp = 5, .gacareerpic = 5, .gamelee = 2,
     .gaarmy = {.hp = 3500, .mp = 2600, .str = 125, .intt = 65, .vit = 125, .dex = 65, .spd = 95},
     .rates = {.poison = {0, 30}, .burn = {0, 10}, .blood = {40, 40}, .icy = {30, 70}}},
    {.galv = 6, .gacost = 27, .gaexp = 7, .gacareerpic = 6, .gamelee = 1,
     .gaarmy = {.hp = 8500, .mp = 6600, .str = 300, .intt = 300, .vit = 300, .dex = 300, .spd = 300},
     .rates = {.poison = {0, 30}, .burn = {0, 20}, .blood = {20, 40}, .icy = {20, 60}}},
    {.galv = 8, .gacost = 58, .gaexp = 9, .gacareerpic = 7, .gamelee = 1,
     .gaarmy = {.hp = 19000, .mp = 17000, .str = 680, .intt = 480, .vit = 680, .dex = 480, .spd = 580},
     .rates = {.poison = {20, 100}, .burn = {0, 35}, .blood = {70, 60}, .icy = {20, 50}}},
    {.galv = 9, .gacost = 75, .gaexp = 10, .gacareerpic = 8, .gamelee = 2,
     .gaarmy = {.hp = 23000, .mp = 23000, .str = 870, .intt = 670, .vit = 870, .dex = 670, .spd = 770},
     .rates = {.poison = {0, 20}, .burn = {0, 20}, .blood = {80, 70}, .icy = {0, 20}}},
    {.galv = 9, .gacost = 80, .gaexp = 10, .gacareerpic = 9, .gamelee = 2,
     .gaarmy = {.hp = 26000, .mp = 26000, .str = 950, .intt = 850, .vit = 950, .dex = 850, .spd = 900},
     .rates = {.poison = {0, 20}, .burn = {20, 30}, .blood = {30, 50}, .icy = {0, 10}}},
    {.galv = 9, .gacost = 80, .gaexp = 10, .gacareerpic = 10, .gamelee = 0,
     .gaarmy = {.hp = 28000, .mp = 40000, .str = 730, .intt = 1130, .vit = 730, .dex = 1130, .spd = 1030},
     .rates = {.poison = {30, 100}, .burn = {0, 60}, .blood = {0, 40}, .icy = {0, 30}}},
    {.galv = 10, .gacost = 90, .gaexp = 11, .gacareerpic = 11, .gamelee = 0,
     .gaarmy = {.hp = 29000, .mp = 50000, .str = 850, .intt = 1050, .vit = 880, .dex = 950, .spd = 1050},
     .rates = {.poison = {0, 20}, .burn = {30, 100}, .blood = {15, 50}, .icy = {0, 50}}},
    {.galv = 10, .gacost = 100, .gaexp = 11, .gacareerpic = 12, .gamelee = 0,
     .gaarmy = {.hp = 35000, .mp = 70000, .str = 900, .intt = 1200, .vit = 1000, .dex = 1200, .spd = 1200},
     .rates = {.poison = {0, 100}, .burn = {20, 100}, .blood = {10, 50}, .icy = {10, 60}}},
}};

// The position in this table is the point's number; the numbers in the comments are only a reading
// aid that the compiler does not check. A row inserted or moved would renumber the points after it
// and break last_city and phoenix_point, which name rows 92 and 99. The first 92 rows use kinds
// 1..8, and the last eight take kinds 9..16 in order, one each. A row too many does not compile,
// but a missing one leaves an empty place with kind 0 at the end.
constexpr std::array<place, ponum> places{{
    /*   1 */ {.name = "Anchorage",        .kind =  6, .dx =  372, .dy =  188},
    /*   2 */ {.name = "Hawaii",           .kind =  8, .dx =  263, .dy = 1112},
    /*   3 */ {.name = "Edmonton",         .kind =  1, .dx = 1237, .dy =  409},
    /*   4 */ {.name = "Seattle",          .kind =  5, .dx = 1023, .dy =  500},
    /*   5 */ {.name = "L.A",              .kind =  7, .dx = 1109, .dy =  767},
    /*   6 */ {.name = "Las Vegas",        .kind =  8, .dx = 1216, .dy =  752},
    /*   7 */ {.name = "Kansas City",      .kind =  6, .dx = 1619, .dy =  718},
    /*   8 */ {.name = "Dallas",           .kind =  4, .dx = 1560, .dy =  845},
    /*   9 */ {.name = "Chicago",          .kind =  7, .dx = 1764, .dy =  639},
    /*  10 */ {.name = "Atlanta",          .kind =  4, .dx = 1853, .dy =  812},
    /*  11 */ {.name = "Toronto",          .kind =  3, .dx = 1968, .dy =  601},
    /*  12 */ {.name = "New York",         .kind =  8, .dx = 2067, .dy =  664},
    /*  13 */ {.name = "Miami",            .kind =  7, .dx = 1947, .dy = 1003},
    /*  14 */ {.name = "Ciudad de Mexico", .kind =  3, .dx = 1519, .dy = 1126},
    /*  15 */ {.name = "Caracas",          .kind =  5, .dx = 2245, .dy = 1336},
    /*  16 */ {.name = "Bogota",           .kind =  1, .dx = 2065, .dy = 1479},
    /*  17 */ {.name = "Paromaribo",       .kind =  4, .dx = 2512, .dy = 1458},
    /*  18 */ {.name = "Quito",            .kind =  2, .dx = 2019, .dy = 1596},
    /*  19 */ {.name = "Lima",             .kind =  7, .dx = 2046, .dy = 1900},
    /*  20 */ {.name = "La Paz",           .kind =  6, .dx = 2216, .dy = 1948},
    /*  21 */ {.name = "Brasilia",         .kind =  2, .dx = 2671, .dy = 1966},
    /*  22 */ {.name = "Rio de Janeiro",   .kind =  1, .dx = 2771, .dy = 2100},
    /*  23 */ {.name = "Santiago",         .kind =  1, .dx = 2174, .dy = 2325},
    /*  24 */ {.name = "Buenos Aires",     .kind =  4, .dx = 2445, .dy = 2347},
    /*  25 */ {.name = "London",           .kind =  8, .dx = 3729, .dy =  415},
    /*  26 */ {.name = "Paris",            .kind =  7, .dx = 3782, .dy =  477},
    /*  27 */ {.name = "Hamburg",          .kind =  5, .dx = 3948, .dy =  387},
    /*  28 */ {.name = "Zurich",           .kind =  5, .dx = 3929, .dy =  531},
    /*  29 */ {.name = "Stockholm",        .kind =  6, .dx = 4111, .dy =  257},
    /*  30 */ {.name = "Helsinki",         .kind =  6, .dx = 4264, .dy =  238},
    /*  31 */ {.name = "Warszawa",         .kind =  4, .dx = 4194, .dy =  380},
    /*  32 */ {.name = "Budapest",         .kind =  1, .dx = 4152, .dy =  531},
    /*  33 */ {.name = "Moscow",           .kind =  8, .dx = 4616, .dy =  387},
    /*  34 */ {.name = "Lisboa",           .kind =  7, .dx = 3531, .dy =  706},
    /*  35 */ {.name = "Madrid",           .kind =  7, .dx = 3653, .dy =  691},
    /*  36 */ {.name = "Algiers",          .kind =  2, .dx = 3815, .dy =  769},
    /*  37 */ {.name = "Roma",             .kind =  1, .dx = 4022, .dy =  649},
    /*  38 */ {.name = "Athens",           .kind =  5, .dx = 4260, .dy =  720},
    /*  39 */ {.name = "Ankara",           .kind =  6, .dx = 4476, .dy =  712},
    /*  40 */ {.name = "Casablanca",       .kind =  6, .dx = 3580, .dy =  836},
    /*  41 */ {.name = "Cairo",            .kind =  8, .dx = 4439, .dy =  899},
    /*  42 */ {.name = "Jerusalem",        .kind =  5, .dx = 4548, .dy =  859},
    /*  43 */ {.name = "Dakar",            .kind =  1, .dx = 3363, .dy = 1245},
    /*  44 */ {.name = "Lagos",            .kind =  7, .dx = 3850, .dy = 1406},
    /*  45 */ {.name = "Mogadishu",        .kind =  4, .dx = 4766, .dy = 1494},
    /*  46 */ {.name = "Kampala",          .kind =  1, .dx = 4456, .dy = 1550},
    /*  47 */ {.name = "Luanda",           .kind =  5, .dx = 4040, .dy = 1769},
    /*  48 */ {.name = "Mozambique",       .kind =  2, .dx = 4636, .dy = 1903},
    /*  49 */ {.name = "Johannesburg",     .kind =  3, .dx = 4371, .dy = 2134},
    /*  50 */ {.name = "Cape Town",        .kind =  8, .dx = 4148, .dy = 2325},
    /*  51 */ {.name = "Tehran",           .kind =  2, .dx = 4859, .dy =  816},
    /*  52 */ {.name = "Riyadh",           .kind =  6, .dx = 4770, .dy = 1014},
    /*  53 */ {.name = "Dubai",            .kind =  8, .dx = 4973, .dy = 1026},
    /*  54 */ {.name = "Kabul",            .kind =  4, .dx = 5270, .dy =  858},
    /*  55 */ {.name = "Karachi",          .kind =  2, .dx = 5224, .dy = 1026},
    /*  56 */ {.name = "New Delhi",        .kind =  2, .dx = 5429, .dy =  977},
    /*  57 */ {.name = "Colombo",          .kind =  8, .dx = 5514, .dy = 1414},
    /*  58 */ {.name = "Kolkata",          .kind =  7, .dx = 5723, .dy = 1067},
    /*  59 */ {.name = "Bangkok",          .kind =  5, .dx = 5980, .dy = 1284},
    /*  60 */ {.name = "Kuala Lumpur",     .kind =  6, .dx = 5978, .dy = 1503},
    /*  61 */ {.name = "Singapore",        .kind =  3, .dx = 6055, .dy = 1558},
    /*  62 */ {.name = "Jakarta",          .kind =  8, .dx = 6109, .dy = 1712},
    /*  63 */ {.name = "Maynila",          .kind =  4, .dx = 6427, .dy = 1258},
    /*  64 */ {.name = "Ulaanbaatar",      .kind =  1, .dx = 6102, .dy =  516},
    /*  65 */ {.name = "Ururnqi",          .kind =  3, .dx = 5706, .dy =  584},
    /*  66 */ {.name = "Lhasa",            .kind =  7, .dx = 5745, .dy =  913},
    /*  67 */ {.name = "Harbin",           .kind =  7, .dx = 6529, .dy =  555},
    /*  68 */ {.name = "Beijing",          .kind =  3, .dx = 6301, .dy =  691},
    /*  69 */ {.name = "Seoul",            .kind =  1, .dx = 6553, .dy =  735},
    /*  70 */ {.name = "Shanghai",         .kind =  2, .dx = 6425, .dy =  877},
    /*  71 */ {.name = "Chongqing",        .kind =  4, .dx = 6104, .dy =  927},
    /*  72 */ {.name = "Taipei",           .kind =  8, .dx = 6427, .dy = 1031},
    /*  73 */ {.name = "Hong Kong",        .kind =  8, .dx = 6287, .dy = 1066},
    /*  74 */ {.name = "Sapporo",          .kind =  7, .dx = 6868, .dy =  590},
    /*  75 */ {.name = "Tokyo",            .kind =  8, .dx = 6830, .dy =  770},
    /*  76 */ {.name = "Osaka",            .kind =  5, .dx = 6744, .dy =  821},
    /*  77 */ {.name = "Darwin",           .kind =  6, .dx = 6635, .dy = 1844},
    /*  78 */ {.name = "Perth",            .kind =  6, .dx = 6302, .dy = 2300},
    /*  79 */ {.name = "Sydney",           .kind =  3, .dx = 7082, .dy = 2324},
    /*  80 */ {.name = "Melbourne",        .kind =  2, .dx = 6948, .dy = 2414},
    /*  81 */ {.name = "Willington",       .kind =  8, .dx = 7629, .dy = 2480},
    /*  82 */ {.name = "Kuching",          .kind =  5, .dx = 6182, .dy = 1549},
    /*  83 */ {.name = "Brisbane",         .kind =  7, .dx = 7121, .dy = 2209},
    /*  84 */ {.name = "Baki",             .kind =  7, .dx = 4827, .dy =  673},
    /*  85 */ {.name = "Asuncion",         .kind =  3, .dx = 2449, .dy = 2149},
    /*  86 */ {.name = "Recife",           .kind =  7, .dx = 2958, .dy = 1767},
    /*  87 */ {.name = "Panama",           .kind =  8, .dx = 1967, .dy = 1373},
    /*  88 */ {.name = "Mumbai",           .kind =  3, .dx = 5358, .dy = 1158},
    /*  89 */ {.name = "H.C.M. City",      .kind =  4, .dx = 6094, .dy = 1329},
    /*  90 */ {.name = "Maiduguri",        .kind =  2, .dx = 4028, .dy = 1306},
    /*  91 */ {.name = "Astana",           .kind =  6, .dx = 5338, .dy =  474},
    /*  92 */ {.name = "Xian",             .kind =  3, .dx = 6158, .dy =  807},
    /*  93 */ {.name = "Ice Wall",         .kind =  9, .dx = 2370, .dy =  137},
    /*  94 */ {.name = "Ocean Heart",      .kind = 10, .dx = 3427, .dy = 2445},
    /*  95 */ {.name = "Sea Swirl ",       .kind = 11, .dx = 7591, .dy =  742},
    /*  96 */ {.name = "Beast Tome",       .kind = 12, .dx = 7129, .dy =  113},
    /*  97 */ {.name = "Ice Volcano",      .kind = 13, .dx = 2122, .dy = 2701},
    /*  98 */ {.name = "Dark Cave",        .kind = 14, .dx =  515, .dy = 1929},
    /*  99 */ {.name = "Phoenix",          .kind = 15}, // its place is part of the saved game
    /* 100 */ {.name = "Holy Altar",       .kind = 16, .dx =  916, .dy = 3202},
}};
// clang-format on

constexpr std::array<int, max_enemy_lv> race_stakes{4, 6, 7, 9, 15, 24, 33, 50, 75, 90};

/// The row of a table whose rows are numbered from 1.
const auto& row(const auto& table, int number) {
    // Number 1 gives index 0, and 100 gives 99, the last of places. A number that is too large
    // makes at() throw std::out_of_range, and so do 0 and negative numbers, because the cast to an
    // unsigned type turns them into huge indexes. The result is a reference into the table, so the
    // table must outlive it; the constant tables above do.
    return table.at(static_cast<std::size_t>(number - 1));
}

} // namespace

// Joins the two tables in two steps. Point 4 is Seattle with kind 5, and row 5 of kinds gives galv
// 5, gacost 15 and a defender with 4800 hp. Point 93 is Ice Wall with kind 9, which gives galv 4,
// gacost 10 and 3500 hp. A point outside 1..ponum throws from row(). The phoenix needs no special
// case, as its position is not part of the answer.
world_point world_point_at(int point) {
    const place& found = row(places, point);
    // Filled by position: first the point_kind base, then gakind and gaayname, so the order of the
    // members in world_point matters. The shared row is copied, and a caller that alters its
    // result leaves the table as it was.
    return {row(kinds, found.kind), found.kind, found.name};
}

// Takes a level, not a kind or a point: level 5 reads index 4 and gives 15, and a level outside
// 1..max_enemy_lv throws. Each stake equals the lowest gacost among the kinds with that galv;
// level 9, for example, has kinds at 75, 80 and 80, and its stake is 75. No code ties the two
// tables together, so a change of gacost does not carry over to the stakes.
int lv_ap_cost(int level) {
    return row(race_stakes, level);
}

// Turns an offset from the world picture's corner into map coordinates. Anchorage, at 372 and 188,
// comes out at x = -3300 + 372 = -2928 and y = -800 + 188 = -612. Of positions only the phoenix's
// pair is read, and only for its own point.
map_spot point_position(int point, const position_state& positions) {
    // Must come before the table lookup: the phoenix's row has no dx or dy, and their zeros would
    // put it on the picture's corner at -3300, -800. With the default offset of 4300 and 1600 it
    // stands at 1000, 800.
    if (point == phoenix_point) {
        return on_world(positions.phoenix_x, positions.phoenix_y);
    }
    const place& found = row(places, point);
    return on_world(found.dx, found.dy);
}

} // namespace quillmoor
