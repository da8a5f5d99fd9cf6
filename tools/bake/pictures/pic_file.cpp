/*
 * Renders each layer, encodes what is drawn in it as WebP tiles, and joins everything into one
 * string: a line of JSON, then the binary blobs end to end. The header finds a blob by its offset
 * after that line and its length. Along the way the layers may add to one shared mask of the stage
 * pixels they cover, which is packed last. An icon skips all this and is rendered from the layers'
 * joined SVG in one go.
 */
#include "bake/pictures/pic_file.h"

#include "bake/parallel.h"
#include "bake/pictures/raster.h"
#include "bake/pictures/webp.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace quillmoor::bake {
namespace {

using json = nlohmann::ordered_json;

// All in stage pixels.
constexpr int overhang = 64;
// A layer drawn no wider or higher than this stays in one piece.
constexpr int largest_tile = 1000;
constexpr int grid_side = 128;

// Out of 255, and itself still too faint to count.
constexpr unsigned mask_threshold = 5;

/// Smoothing leaves a hairline of slightly clear pixels where a backdrop's shapes meet, and along its edge. That is not
/// worth blending the whole of it in every frame.
bool is_opaque(const raster& image, const box& region, bool backdrop) {
    const unsigned least_alpha = backdrop ? 128 : 255;
    std::size_t hairline = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (image.alpha(x, y) < least_alpha) {
                return false;
            }
            hairline += image.alpha(x, y) < 250 ? 1 : 0;
        }
    }
    // A region of 10000 pixels may have 200 in the hairline. Outside backdrops the count stays 0,
    // as anything below 255 has already returned.
    return !region.empty() && hairline <= region.area() / 50;
}

unsigned mean_alpha(const raster& image, const box& region) {
    unsigned sum = 0;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            sum += image.alpha(x, y);
        }
    }
    // The region must not be empty. A single stage pixel, scaled, stays at least one pixel wide
    // because `scaled` rounds outward.
    return sum / region.area();
}

// Good for one `write()`, since blobs and mask pile up in it. It refers to the picture without
// copying it, so the picture must outlive it.
class pic_writer {
public:
    explicit pic_writer(const picture& described) : source(described) {}

    std::string write() {
        json header{
            {"size", source.size}, {"origin", source.origin}, {"motion", source.motion}, {"period", source.period}};
        for (const layer& each : source.layers) {
            header["layers"].push_back(add_layer(each));
        }
        // The mask was never given a size if no layer was added to it.
        if (!solid.empty()) {
            header["mask"] = {{"box", describe(outline)}, {"data", add_blob(packed_mask())}};
        }
        // The JSON is dumped without line breaks, so the first newline in the file ends the
        // header.
        return header.dump() + '\n' + blobs;
    }

private:
    static json describe(const box& place) { return {place.left, place.top, place.width(), place.height()}; }

    json add_blob(const std::string& bytes) {
        blobs += bytes;
        // With 100 bytes there already, 30 more are described as `[100, 30]`.
        return {blobs.size() - bytes.size(), bytes.size()};
    }

    json add_layer(const layer& each) {
        const raster image = render(each.svg, source.scale, kept.scaled(source.scale), canvas.scaled(source.scale));
        // Back in stage pixels, rounded outward: at scale 2, pixels 3 to 9 become 1 to 5.
        const box drawn = image.drawn_in(image.bounds).scaled(1 / source.scale).within(kept);
        const bool opaque = is_opaque(image, drawn.scaled(source.scale), source.clipped);
        // Only a picture that is a single opaque layer does without a mask.
        if (!opaque || source.layers.size() > 1) {
            add_to_mask(image, drawn);
        }

        json keys = json::array();
        for (const pose& key : each.keys) {
            keys.push_back({key.at, key.x, key.y, key.turn, key.sx, key.sy, key.fade});
        }
        return {{"opaque", opaque},
                {"pivot", each.pivot},
                {"follows", each.follows},
                {"ease", each.ease},
                {"show", each.show},
                {"keys", keys},
                {"tiles", add_tiles(image, drawn, opaque)}};
    }

    json add_tiles(const raster& image, const box& drawn, bool opaque) {
        const bool tiled = std::max(drawn.width(), drawn.height()) > largest_tile;
        std::vector<box> places = tiled ? drawn.cut(grid_side) : std::vector{drawn};
        // Also drops the single piece of a layer with nothing drawn, which then has an empty list
        // of tiles.
        std::erase_if(places, [&](const box& place) { return image.drawn_in(place.scaled(source.scale)).empty(); });

        const webp_options options{.opaque = opaque, .tiled = tiled, .moving = source.period > 0};
        std::vector<std::string> encoded(places.size());
        in_parallel(places.size(), [&](std::size_t index) {
            // Each call fills its own slot. The blobs are added afterwards in the order of the
            // places, so the file does not depend on which thread finishes first.
            encoded[index] = encode_webp(image, places[index].scaled(source.scale), options);
        });

        json tiles = json::array();
        for (std::size_t index = 0; index < places.size(); ++index) {
            json tile = describe(places[index]);
            const json blob = add_blob(encoded[index]);
            // Keeps the tile one flat list: left, top, width, height, offset, length.
            tile.insert(tile.end(), blob.begin(), blob.end());
            tiles.push_back(tile);
        }
        return tiles;
    }

    void add_to_mask(const raster& image, const box& drawn) {
        // The first call makes every pixel clear; later ones change nothing, as `kept` stays the
        // same size.
        solid.resize(kept.area());
        outline = outline.joined(drawn);
        for (int y = drawn.top; y < drawn.bottom; ++y) {
            for (int x = drawn.left; x < drawn.right; ++x) {
                // At scale 2, stage pixel (3, 4) is the mean of the four rendered pixels from (6,
                // 8) to (7, 9).
                if (mean_alpha(image, box{x, y, x + 1, y + 1}.scaled(source.scale)) > mask_threshold) {
                    solid[kept.index_of(x, y)] = true;
                }
            }
        }
    }

    std::string packed_mask() const {
        std::string bytes;
        for (int y = outline.top; y < outline.bottom; ++y) {
            for (int first = outline.left; first < outline.right; first += 8) {
                unsigned bits = 0;
                // Runs from right to left so that the leftmost pixel ends up in the lowest bit:
                // only the first and third solid gives 5. Each row starts a new byte, so a row of
                // 10 takes two, the second with 6 unused bits.
                for (int x = std::min(first + 8, outline.right) - 1; x >= first; --x) {
                    bits = bits * 2 + (solid[kept.index_of(x, y)] ? 1 : 0);
                }
                bytes += static_cast<char>(bits);
            }
        }
        return bytes;
    }

    const picture& source;
    // These three are initialized in this order, each from the ones above it.
    box size{0, 0, static_cast<int>(std::ceil(source.size[0])), static_cast<int>(std::ceil(source.size[1]))};
    box canvas = size.grown(overhang);
    // For a size of 100, a clipped picture keeps 0 to 100, any other -64 to 164.
    box kept = source.clipped ? size : canvas;

    std::string blobs;
    /// The mask so far, over all of `kept`, and the part of it that the layers take up.
    std::vector<bool> solid;
    box outline;
};

} // namespace

std::string bake_picture(const picture& source) {
    return pic_writer(source).write();
}

std::string bake_icon(const picture& source, int side) {
    std::string svg;
    for (const layer& each : source.layers) {
        svg += each.svg;
    }
    const box square{0, 0, side, side};
    // The longer side fills the square: 512 by 384 at side 256 is scaled by a half and takes up
    // 256 by 192.
    return encode_png(render(svg, side / std::ranges::max(source.size), square, square));
}

} // namespace quillmoor::bake
