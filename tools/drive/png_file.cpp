/*
 * Writes an image as a PNG, first dividing the alpha back out of its colours. The image is passed
 * by value, so the caller's pixels stay as they were.
 */
#include "drive/png_file.h"

#include <png.h>

#include <bit>
#include <stdexcept>

namespace quillmoor {
namespace {

/// PNG keeps colour apart from alpha.
pixel unmultiplied(pixel value) {
    const pixel alpha = value >> 24U;
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) {
        return value;
    }
    const auto channel = [&](unsigned shift) {
        // With alpha 128, a stored 64 becomes 127. The cap keeps a channel larger than its alpha
        // from spilling into its neighbour.
        return std::min((value >> shift & 0xFFU) * 255 / alpha, 255U) << shift;
    };
    return alpha << 24U | channel(16) | channel(8) | channel(0);
}

} // namespace

void write_png(const std::filesystem::path& file, image drawn) {
    std::ranges::transform(drawn.pixels, drawn.pixels.begin(), unmultiplied);
    // Alpha is the top byte of each pixel, so it lies last in memory on a little-endian machine.
    png_image header{.version = PNG_IMAGE_VERSION,
                     .width = static_cast<png_uint_32>(drawn.width),
                     .height = static_cast<png_uint_32>(drawn.height),
                     .format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB,
                     .flags = PNG_IMAGE_FLAG_FAST};
    if (png_image_write_to_file(&header, file.c_str(), 0, drawn.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + header.message);
    }
}

} // namespace quillmoor
