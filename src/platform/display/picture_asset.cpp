/*
 * Loads a baked picture and answers questions about its shape and motion. The constructor parses
 * one line of JSON at the head of the file and keeps numbers and byte ranges; `read` opens the
 * file again for the bytes themselves, as `is_solid_at` does for the mask on first use. `phase_at`
 * turns an age into the phase that `motion_of` and `pose_at` work from. Bad headers end in
 * asset_error, so a picture that exists has passed the checks.
 */
#include "platform/display/picture_asset.h"

#include "platform/asset_error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace quillmoor {

// A name that isn't listed reads as the first entry, so moving `smooth` would change the fallback.
NLOHMANN_JSON_SERIALIZE_ENUM(
    easing, {{easing::smooth, "smooth"}, {easing::linear, "linear"}, {easing::in, "in"}, {easing::out, "out"}})

namespace {

using nlohmann::json;

point point_at(const json& numbers, std::size_t first = 0) {
    return {numbers.at(first), numbers.at(first + 1)};
}

rect rect_of(const json& numbers) {
    return {numbers.at(0), numbers.at(1), numbers.at(2), numbers.at(3)};
}

blob blob_at(const json& numbers, std::size_t first) {
    return {numbers.at(first), numbers.at(first + 1)};
}

picture_layer layer_of(const json& entry) {
    picture_layer layer{.opaque = entry.at("opaque"),
                        .pivot = point_at(entry.at("pivot")),
                        .ease = entry.at("ease"),
                        .show_from = entry.at("show").at(0),
                        .show_to = entry.at("show").at(1)};
    if (const int follows = entry.at("follows"); follows >= 0) {
        layer.follows = follows;
    }
    // A key is seven numbers in a row: at, shift x and y, turn, scale x and y, fade.
    for (const json& key : entry.at("keys")) {
        layer.keys.push_back({key.at(0), point_at(key, 1), key.at(3), point_at(key, 4), key.at(6)});
    }
    for (const json& tile : entry.at("tiles")) {
        layer.tiles.push_back({rect_of(tile), blob_at(tile, 4)});
    }
    return layer;
}

double eased(easing ease, double t) {
    switch (ease) {
    case easing::smooth:
        return t * t * (3 - 2 * t);
    case easing::in:
        return t * t;
    case easing::out:
        return t * (2 - t);
    case easing::linear:
        break;
    }
    return t;
}

// Walks up from each layer for at most as many steps as there are layers. An index out of range
// stops the walk and a circle uses up the steps; both leave a leader set, which fails the check.
// `motion_of` would otherwise recurse without end or index past the layers.
bool every_chain_ends(const std::vector<picture_layer>& layers) {
    return std::ranges::all_of(layers, [&](const picture_layer& layer) {
        auto leader = layer.follows;
        for (std::size_t steps = 0; leader && *leader < layers.size() && steps < layers.size(); ++steps) {
            leader = layers[*leader].follows;
        }
        return !leader;
    });
}

// Rows are padded to whole bytes: 13 pixels take (13 + 7) / 8 = 2.
std::size_t row_bytes(const rect& mask_box) {
    return (static_cast<std::size_t>(mask_box.width) + 7) / 8;
}

} // namespace

layer_pose picture_layer::pose_at(double phase) const {
    if (keys.empty()) {
        return {};
    }
    // The strict comparison puts `next` after the phase and the key before it no later than the
    // phase, so the division below is never by zero. With keys at 0.2 and 0.6, phase 0.3 is a
    // quarter of the way, which `smooth` eases to about 0.16.
    const auto next = std::ranges::find_if(keys, [&](const layer_pose& key) { return key.at > phase; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front() : keys.back();
    }
    const layer_pose& from = *std::prev(next);
    const double t = eased(ease, (phase - from.at) / (next->at - from.at));
    return {phase, from.shift + (next->shift - from.shift) * t, std::lerp(from.turn, next->turn, t),
            from.scale + (next->scale - from.scale) * t, std::lerp(from.fade, next->fade, t)};
}

picture_asset::picture_asset(std::filesystem::path baked_file) : file(std::move(baked_file)), name(file.stem()) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::getline(in, line);
    // Blob offsets count from the byte after the newline, which getline drops. A file that can't
    // be opened leaves the line empty, and the parser then throws.
    header_length = line.size() + 1;
    try {
        const json header = json::parse(line);
        box = {0, 0, header.at("size").at(0), header.at("size").at(1)};
        origin = point_at(header.at("origin"));
        loops = header.at("motion") == "loop";
        period = std::chrono::milliseconds{header.at("period").get<int>()};
        for (const json& entry : header.at("layers")) {
            layers.push_back(layer_of(entry));
        }
        if (const auto found = header.find("mask"); found != header.end()) {
            mask = picture_tile{rect_of(found->at("box")), blob_at(found->at("data"), 0)};
        }
    } catch (const json::exception&) {
        throw asset_error(file);
    }
    for (const picture_layer& layer : layers) {
        for (const picture_tile& tile : layer.tiles) {
            extent = extent.joined(tile.box);
        }
    }
    const bool mask_is_whole =
        !mask || mask->data.length == row_bytes(mask->box) * static_cast<std::size_t>(mask->box.height);
    if (!mask_is_whole || !every_chain_ends(layers)) {
        throw asset_error(file);
    }
}

double picture_asset::phase_at(game_time age) const {
    if (period <= game_time::zero()) {
        return 0;
    }
    // With a period of 2 s, an age of 5 s gives 0.5 in a loop, and 1 in a clip that plays once.
    return static_cast<double>((loops ? age % period : std::min(age, period)).count()) /
           static_cast<double>(period.count());
}

transform picture_asset::motion_of(const picture_layer& layer, double phase) const {
    const layer_pose pose = layer.pose_at(phase);
    // The right-hand transform acts first and brings the pivot to the origin, so that turn and
    // scale leave it fixed; it ends at pivot + shift. A leader's motion is then applied on top.
    const transform own =
        transform::of(layer.pivot + pose.shift, pose.turn, pose.scale) * transform::of(layer.pivot * -1);
    return layer.follows ? motion_of(layers[*layer.follows], phase) * own : own;
}

bool picture_asset::hides_its_box() const {
    if (layers.empty()) {
        return false;
    }
    const picture_layer& back = layers.front();
    // Only the first and last tiles are measured, so this relies on the tiles between them leaving
    // no gaps.
    return back.opaque && !back.moves() && back.show_from <= 0 && back.show_to >= 1 && !back.tiles.empty() &&
           back.tiles.front().box.joined(back.tiles.back().box).contains(box);
}

bool picture_asset::is_solid_at(point p) const {
    if (!mask) {
        return extent.contains(p);
    }
    if (!mask->box.contains(p)) {
        return false;
    }
    if (mask_bits.empty()) {
        mask_bits = read(mask->data);
    }
    const auto column = static_cast<std::size_t>(std::floor(p.x) - mask->box.x);
    const auto row = static_cast<std::size_t>(std::floor(p.y) - mask->box.y);
    // The lowest bit is the leftmost pixel: with rows of 2 bytes, column 10 of row 2 is bit 2 of
    // byte 5.
    return (mask_bits.at(row * row_bytes(mask->box) + column / 8) >> (column % 8) & 1U) != 0;
}

std::vector<std::uint8_t> picture_asset::read(blob part) const {
    std::error_code unreadable;
    if (const auto size = std::filesystem::file_size(file, unreadable); unreadable || part.length > size) {
        throw asset_error(file);
    }
    std::vector<std::uint8_t> bytes(part.length);
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(header_length + part.offset));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        throw asset_error(file);
    }
    return bytes;
}

const picture_asset& picture_library::find(std::string_view name) {
    if (const auto found = loaded.find(name); found != loaded.end()) {
        return found->second;
    }
    // Map entries stay where they are as others are added, so callers may keep pointers to them.
    // If loading throws, nothing is entered and the next call tries again.
    return loaded.try_emplace(std::string{name}, folder / (std::string{name} + ".pic")).first->second;
}

} // namespace quillmoor
