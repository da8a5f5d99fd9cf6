/*
 * Draws a scene or a single picture once, by composing it with a renderer made for that purpose
 * and laying the steps in order on an evenly filled image.
 */
#include "platform/render/snapshot.h"

#include "platform/render/blit.h"
#include "platform/render/renderer.h"

#include <cmath>

namespace quillmoor {

namespace {

image drawn_over(pixel ground, const scene& items, const rect& area, double scale, font_source& fonts) {
    image result(static_cast<int>(std::lround(area.width * scale)), static_cast<int>(std::lround(area.height * scale)));
    std::ranges::fill(result.pixels, ground);
    // The renderer and its cache are gone before the loop begins; the steps share ownership of
    // their images, which keeps them alive.
    for (const draw_step& step : renderer{fonts}.compose(items, {scale, result.area()})) {
        blit(result.rows(), step, result.area());
    }
    return result;
}

} // namespace

image snapshot(const scene& items, double scale, font_source& fonts) {
    return drawn_over(solid_black, items, stage_area, scale, fonts);
}

image snapshot(const picture_asset& asset, double scale, font_source& fonts) {
    const scene alone{{.content = posed_picture{&asset}, .box = asset.box, .place = {.clip = asset.box}}};
    // A ground of 0 leaves clear whatever the picture does not cover.
    return drawn_over(0, alone, asset.box, scale, fonts);
}

} // namespace quillmoor
