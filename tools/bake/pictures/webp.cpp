#include "bake/pictures/webp.h"

#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

using argb_pixels = std::vector<std::uint32_t>;

constexpr std::uint32_t alpha_bits = 0xff000000;
constexpr float single_quality = 92;
constexpr float tile_quality = 80;
/// Above this many pixels, lossless is too large, and too slow to decode.
constexpr std::size_t largest_lossless = 200'000;
/// Lossless wins when it takes no more than these bytes, or than this many times the lossy bytes. That is so for icons,
/// lettering and plates, whose hard edges are also where loss shows.
constexpr std::size_t negligible_bytes = 20'000;
constexpr std::size_t lossless_allowance = 2;

std::uint32_t unpremultiply(std::uint32_t pixel) {
    const std::uint32_t alpha = pixel >> 24U;
    if (alpha == 0 || alpha == 255) {
        return pixel;
    }
    std::uint32_t straight = pixel & alpha_bits;
    for (const unsigned shift : {0U, 8U, 16U}) {
        straight |= std::min(255U, (((pixel >> shift) & 255U) * 255 + alpha / 2) / alpha) << shift;
    }
    return straight;
}

/// Gives the clear pixels along an outline the colour of a neighbour, or lossy WebP would smear their black into it.
void bleed(argb_pixels& pixels, const box& region) {
    constexpr int reach = 2;
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            std::uint32_t& pixel = pixels[region.index_of(x, y)];
            if ((pixel & alpha_bits) != 0) {
                continue;
            }
            const box near = box{x, y, x + 1, y + 1}.grown(reach).within(region);
            std::uint32_t most_solid = 0;
            for (int row = near.top; row < near.bottom; ++row) {
                const auto* first = &pixels[region.index_of(near.left, row)];
                most_solid = std::max(most_solid, *std::max_element(first, first + near.width()));
            }
            pixel = (most_solid & alpha_bits) != 0 ? most_solid & ~alpha_bits : 0;
        }
    }
}

WebPConfig lossy(float quality) {
    WebPConfig config;
    WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, quality);
    config.use_sharp_yuv = 1;
    return config;
}

WebPConfig near_lossless() {
    WebPConfig config;
    WebPConfigInit(&config);
    WebPConfigLosslessPreset(&config, 3);
    config.near_lossless = 60;
    return config;
}

/// Takes a copy, since the encoder writes on its pixels.
std::string encode(argb_pixels pixels, const box& region, const WebPConfig& config) {
    std::string bytes;
    WebPPicture input;
    WebPPictureInit(&input);
    input.use_argb = 1;
    input.argb = pixels.data();
    input.width = input.argb_stride = region.width();
    input.height = region.height();
    input.custom_ptr = &bytes;
    input.writer = [](const std::uint8_t* more, std::size_t length, const WebPPicture* from) {
        static_cast<std::string*>(from->custom_ptr)->append(reinterpret_cast<const char*>(more), length);
        return 1;
    };
    const bool encoded = WebPEncode(&config, &input) != 0;
    WebPPictureFree(&input);
    if (!encoded) {
        throw std::runtime_error("the WebP encoder failed with code " + std::to_string(input.error_code));
    }
    return bytes;
}

} // namespace

std::string encode_webp(const raster& image, const box& region, webp_options options) {
    argb_pixels pixels;
    pixels.reserve(region.area());
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            pixels.push_back(unpremultiply(image.at(x, y)) | (options.opaque ? alpha_bits : 0));
        }
    }
    bleed(pixels, region);

    std::string small = encode(pixels, region, lossy(options.tiled ? tile_quality : single_quality));
    if (options.tiled || options.moving || region.area() > largest_lossless) {
        return small;
    }
    const std::string faithful = encode(pixels, region, near_lossless());
    return faithful.size() <= std::max(negligible_bytes, small.size() * lossless_allowance) ? faithful : small;
}

} // namespace quillmoor::bake
