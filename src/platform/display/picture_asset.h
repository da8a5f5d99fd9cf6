// A baked picture: its size, its layers and how they move, and its outline. The pixels stay in the file until they are
// drawn.
#pragma once

#include "platform/event_loop.h"
#include "platform/geometry.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmoor {

/// A run of bytes in a picture's file.
struct blob {
    std::uintmax_t offset = 0;
    std::size_t length = 0;
};

struct picture_tile {
    rect box;
    blob data;
};

struct layer_pose {
    double at = 0;
    point shift;
    double turn = 0;
    point scale{1, 1};
    double fade = 1;
};

enum class easing { smooth, linear, in, out };

struct picture_layer {
    bool opaque = false;
    point pivot;
    std::optional<std::size_t> follows;
    easing ease = easing::smooth;
    double show_from = 0;
    double show_to = 1;
    std::vector<layer_pose> keys;
    std::vector<picture_tile> tiles;

    bool moves() const { return !keys.empty() || follows; }
    bool shows_at(double phase) const { return phase >= show_from && (phase < show_to || show_to >= 1); }
    layer_pose pose_at(double phase) const;
};

/// Boxes and points are in the picture's own coordinates, with (0, 0) at its top left.
class picture_asset {
public:
    explicit picture_asset(std::filesystem::path baked_file);

    std::filesystem::path file;
    std::string name;
    rect box;
    point origin;
    /// Around all that the resting picture draws, glows and shadows included.
    rect extent;
    std::vector<picture_layer> layers;

    bool is_loop() const { return loops; }
    /// How far through its motion the picture is, 0..1, this long after it was attached.
    double phase_at(game_time age) const;
    transform motion_of(const picture_layer& layer, double phase) const;

    /// Whether nothing beneath `box` can show through.
    bool hides_its_box() const;
    bool is_solid_at(point p) const;
    std::vector<std::uint8_t> read(blob part) const;

private:
    bool loops = false;
    game_time period{};
    std::uintmax_t header_length = 0;
    std::optional<picture_tile> mask;
    mutable std::vector<std::uint8_t> mask_bits;
};

/// The pictures of one folder, by name. Each is read when it is first asked for.
class picture_library {
public:
    explicit picture_library(std::filesystem::path baked_folder) : folder(std::move(baked_folder)) {}

    const picture_asset& find(std::string_view name);

private:
    std::filesystem::path folder;
    std::map<std::string, picture_asset, std::less<>> loaded;
};

} // namespace quillmoor
