/*
 * Renders SVG through librsvg and cairo into premultiplied pixels, and writes such pixels as PNG.
 * render cuts the wanted box into blocks, has render_block draw them in parallel with a margin
 * around them, and copies the part inside the margin into the whole. surface_on lends a raster's
 * own pixels to cairo, for drawing and for encoding alike.
 */
#include "bake/pictures/raster.h"

#include "bake/parallel.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace quillmoor::bake {
namespace {

/// In baked pixels. librsvg gives every step of every filter a surface the size of the whole rendering, so anything
/// larger is rendered in blocks.
constexpr int block_side = 2048;
/// In stage pixels: how far a filter can reach without a seam showing between blocks.
constexpr int block_overlap = 96;

// The surface does not own the pixels, so the raster must outlive it. cairo asks for rows aligned
// to 4 bytes, which width * 4 meets.
auto surface_on(raster& image) {
    const int width = image.bounds.width();
    return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            width, image.bounds.height(), width * 4),
        cairo_surface_destroy);
}

raster render_block(const std::string& svg, double scale, const box& bounds) {
    std::ostringstream framed;
    // The viewBox starts at the block's corner and has its size, so one unit is one pixel. At
    // scale 2, a point at x 1100 lies at 2200, which is pixel 152 of a block whose left is 2048.
    framed << R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox=")"
           << bounds.left << ' ' << bounds.top << ' ' << bounds.width() << ' ' << bounds.height()
           << R"("><g transform="scale()" << scale << ")\">" << svg << "</g></svg>";
    const std::string_view text = framed.view();

    raster block{.bounds = bounds};
    const auto surface = surface_on(block);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{.width = static_cast<double>(bounds.width()),
                                 .height = static_cast<double>(bounds.height())};
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error), g_object_unref);
    if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        const std::string reason = error->message;
        g_error_free(error);
        throw std::runtime_error(reason);
    }
    // cairo may hold drawing back until a flush, and the pixels are read directly from here on.
    cairo_surface_flush(surface.get());
    return block;
}

} // namespace

box raster::drawn_in(const box& region) const {
    // Starts inside out, so that the first drawn pixel sets all four sides: one at 5, 7 gives 5,
    // 7, 6, 8. Rows rise, so bottom needs no max.
    box drawn{region.right, region.bottom, region.left, region.top};
    for (int y = region.top; y < region.bottom; ++y) {
        for (int x = region.left; x < region.right; ++x) {
            if (alpha(x, y) > 0) {
                drawn = {std::min(drawn.left, x), std::min(drawn.top, y), std::max(drawn.right, x + 1), y + 1};
            }
        }
    }
    return drawn.empty() ? box{} : drawn;
}

raster render(const std::string& svg, double scale, const box& kept, const box& canvas) {
    raster whole{.bounds = kept};
    const auto pieces = box{0, 0, kept.width(), kept.height()}.cut(block_side);
    in_parallel(pieces.size(), [&](std::size_t index) {
        const box& piece = pieces[index];
        const box part{kept.left + piece.left, kept.top + piece.top, kept.left + piece.right, kept.top + piece.bottom};
        // At scale 2 the margin is 192 baked pixels, less at the canvas's edge. kept must lie
        // within canvas, since part is read back through the indices of seen.
        const box seen = part.grown(static_cast<int>(block_overlap * scale)).within(canvas);
        const raster block = render_block(svg, scale, seen);
        for (int y = part.top; y < part.bottom; ++y) {
            std::copy_n(&block.pixels[seen.index_of(part.left, y)], part.width(),
                        &whole.pixels[kept.index_of(part.left, y)]);
        }
    });
    return whole;
}

std::string encode_png(raster image) {
    const auto append = [](void* bytes, const unsigned char* more, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(more), length);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string bytes;
    if (const auto status = cairo_surface_write_to_png_stream(surface_on(image).get(), append, &bytes)) {
        throw std::runtime_error(cairo_status_to_string(status));
    }
    return bytes;
}

} // namespace quillmoor::bake
