/*
 * Decodes WebP data straight into images that are already allocated, scaling to their size on the
 * way. The calling thread and a few others draw orders from one shared counter, so each order is
 * taken once and a slow tile does not hold up the rest.
 */
#include "platform/render/tile_decoder.h"

#include "platform/asset_error.h"

#include <webp/decode.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>

namespace quillmoor {

namespace {

// Counts the calling thread, so at most three more are started.
constexpr std::size_t most_threads = 4;

void decode(const tile_order& order) {
    image& target = *order.target;
    const std::vector<std::uint8_t> webp = order.asset->read(order.tile->data);
    WebPDecoderConfig config;
    if (WebPInitDecoderConfig(&config) == 0 ||
        WebPGetFeatures(webp.data(), webp.size(), &config.input) != VP8_STATUS_OK) {
        throw asset_error(order.asset->file);
    }
    const bool same_size = config.input.width == target.width && config.input.height == target.height;
    config.options.use_scaling = same_size ? 0 : 1;
    config.options.scaled_width = target.width;
    config.options.scaled_height = target.height;
    // The library writes bytes, while a pixel is one number: 0xAARRGGBB lies in memory as B, G, R,
    // A on a little-endian machine. Both modes multiply the colour by the alpha.
    config.output.colorspace = std::endian::native == std::endian::little ? MODE_bgrA : MODE_Argb;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {.rgba = reinterpret_cast<std::uint8_t*>(target.pixels.data()),
                            .stride = target.width * static_cast<int>(sizeof(pixel)),
                            .size = target.pixels.size() * sizeof(pixel)};
    if (WebPDecode(webp.data(), webp.size(), &config) != VP8_STATUS_OK) {
        throw asset_error(order.asset->file);
    }
    target.find_drawn_part();
}

} // namespace

void decode_all(const std::vector<tile_order>& orders) {
    std::atomic<std::size_t> taken = 0;
    const auto work = [&] {
        for (std::size_t next = taken++; next < orders.size(); next = taken++) {
            decode(orders[next]);
        }
    };
    std::vector<std::future<void>> others;
    while (others.size() + 1 < std::min(orders.size(), most_threads)) {
        others.push_back(std::async(std::launch::async, work));
    }
    // Should this throw, the futures still wait for their threads when destroyed, so `taken` and
    // `orders` outlast their use.
    work();
    for (std::future<void>& other : others) {
        // Passes on an error thrown in that thread.
        other.get();
    }
}

} // namespace quillmoor
