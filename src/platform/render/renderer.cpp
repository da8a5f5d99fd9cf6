/*
 * Turns each item of a scene into draw steps, by its kind: picture, text or plain colour. Pictures
 * and texts go through a cache of images made at the output's scale. A picture tile that is
 * missing there gets a blank image, which goes into the steps at once and is filled by
 * `decode_all` before `compose` returns. Only a frame that added to the cache trims it afterwards.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillmoor {

namespace {

// Images are kept until they would fill the output this many times over.
constexpr double budget_in_screens = 8;

// Halves go up on both sides of zero, -2.5 to -2 as 2.5 to 3, so moving by whole pixels never
// changes how a point is rounded.
point rounded(point p) {
    return {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
}

/// Each edge is rounded on its own, so that neighbours meet exactly at any scale.
rect scaled_to_pixels(const rect& box, double scale) {
    // At a scale of 1.25, boxes 10..20 and 20..30 become 13..25 and 25..38: their widths differ,
    // but there is neither gap nor overlap.
    const point corner = rounded(box.corner() * scale);
    const point size = rounded(point{box.right(), box.bottom()} * scale) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

// Takes in each pixel that the box touches, even in part: 2.3..7.1 becomes 2..8.
rect rounded_outwards(const rect& box) {
    const point corner{std::floor(box.x), std::floor(box.y)};
    return {corner.x, corner.y, std::ceil(box.right()) - corner.x, std::ceil(box.bottom()) - corner.y};
}

image blank_for(const picture_tile& tile, bool opaque, double scale) {
    const rect box = scaled_to_pixels(tile.box, scale);
    // A very thin tile can round to nothing, which would leave no pixels to decode into.
    image blank(std::max(1, static_cast<int>(box.width)), std::max(1, static_cast<int>(box.height)));
    blank.offset = box.corner();
    blank.opaque = opaque;
    return blank;
}

} // namespace

viewport viewport::fitting(int width, int height) {
    // The smaller ratio lets both sides fit. A size of 0 counts as 1, which keeps the scale above
    // zero for `to_stage` to divide by.
    const double scale = std::min(std::max(width, 1) / stage_area.width, std::max(height, 1) / stage_area.height);
    const point size = rounded(point{stage_area.width, stage_area.height} * scale);
    return {scale, {std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x, size.y}};
}

draw_list renderer::compose(const scene& items, const viewport& output) {
    // Cached images hold pixels for one scale only. A view that merely moves keeps them, since its
    // corner is added when a step is made.
    if (output.scale != view.scale) {
        cache.clear();
    }
    view = output;
    ++frame_number;

    draw_list steps;
    steps.reserve(steps_last_time);
    for (const scene_item& item : uncovered(items)) {
        std::visit([&](const auto& content) { add(steps, item, content); }, item.content);
    }
    if (std::exchange(cache_grew, false)) {
        // The orders point to their images without owning them; the cache keeps those alive until
        // they are filled.
        decode_all(std::exchange(undecoded, {}));
        drop_unused();
    }
    steps_last_time = steps.size();
    return steps;
}

void renderer::add(draw_list& steps, const scene_item& item, const posed_picture& posed) {
    const picture_asset& asset = *posed.asset;
    for (const picture_layer& layer : asset.layers) {
        const double fade = std::min(layer.pose_at(posed.phase).fade, 1.0);
        const placement place = layer.moves() ? item.place.within(asset.motion_of(layer, posed.phase)) : item.place;
        // A picture squeezed to a line shows nothing, and its transform could not be inverted
        // below.
        if (!layer.shows_at(posed.phase) || fade <= 0 || std::abs(place.to_stage.determinant()) < 1e-6) {
            continue;
        }
        // The clip is taken back into the layer's own coordinates, so that tiles out of view are
        // neither decoded nor drawn.
        const rect in_view = place.to_stage.inverse().apply(place.clip);
        for (const picture_tile& tile : layer.tiles) {
            if (!tile.box.meets(in_view)) {
                continue;
            }
            cached_image& cached = cache[&tile];
            if (!cached.pixels) {
                const auto blank = std::make_shared<image>(blank_for(tile, layer.opaque, view.scale));
                undecoded.push_back({&asset, &tile, blank.get()});
                cached.pixels = blank;
                cache_grew = true;
            }
            // A slow sway must glide between pixels; all else is sharper, and quicker, on whole ones.
            add_image(steps, cached, place, !layer.moves() || layer.tiles.size() > 1, fade);
        }
    }
}

void renderer::add(draw_list& steps, const scene_item& item, const std::shared_ptr<const text_layout>& text) {
    cached_image& cached = cache[text.get()];
    if (!cached.pixels) {
        cached = {.pixels = std::make_shared<image>(lettering.paint(*text, view.scale)), .text = text};
        cache_grew = true;
    }
    add_image(steps, cached, item.place, true, 1);
}

void renderer::add(draw_list& steps, const scene_item& item, rgb colour) const {
    const rect bounds = in_output(item.place.to_stage.apply(item.box).common(item.place.clip));
    if (!bounds.empty()) {
        steps.push_back({.colour = solid_black | colour, .bounds = bounds});
    }
}

void renderer::add_image(draw_list& steps, cached_image& cached, const placement& place, bool snap, double fade) const {
    cached.last_shown = frame_number;
    // The image is at the output's scale already, so only the shift is scaled.
    transform to_target = place.to_stage;
    to_target.shift = to_target.shift * view.scale + view.area.corner();
    if (snap && to_target.only_moves()) {
        // Opaque images hide what is below them only when they are aligned, which needs a whole
        // shift. It is rounded before the offset is applied, so the tiles of a picture all move by
        // the same amount and stay joined.
        to_target.shift = rounded(to_target.shift);
    }
    to_target = to_target * transform::of(cached.pixels->offset);

    const rect bounds = rounded_outwards(to_target.apply(cached.pixels->area())).common(in_output(place.clip));
    if (!bounds.empty()) {
        // A fade of 0.5 gives an opacity of 128.
        steps.push_back({.source = cached.pixels,
                         .to_target = to_target,
                         .opacity = static_cast<unsigned>(std::lround(fade * 255)),
                         .bounds = bounds});
    }
}

// The cut to the view's area keeps steps off the black bars.
rect renderer::in_output(const rect& on_stage) const {
    return scaled_to_pixels(on_stage, view.scale).moved(view.area.corner()).common(view.area);
}

// Pictures hold no text, so their count is 0 and the first pass leaves them alone. The second
// drops the oldest images until the rest fit the budget, which for a view of 1000 by 500 is
// 4,000,000 pixels.
void renderer::drop_unused() {
    // A text that only the cache still holds can never be shown again.
    std::erase_if(cache, [](const auto& entry) { return entry.second.text.use_count() == 1; });

    std::vector<std::pair<std::uint64_t, const void*>> by_age;
    double pixels_kept = 0;
    for (const auto& [key, cached] : cache) {
        by_age.emplace_back(cached.last_shown, key);
        pixels_kept += static_cast<double>(cached.pixels->pixels.size());
    }
    std::ranges::sort(by_age);
    for (const auto& [last_shown, key] : by_age) {
        // Sorted by age, the first image of this frame means that all after it are of this frame
        // too. They stay even when they alone exceed the budget.
        if (last_shown == frame_number || pixels_kept <= budget_in_screens * view.area.width * view.area.height) {
            break;
        }
        pixels_kept -= static_cast<double>(cache.at(key).pixels->pixels.size());
        cache.erase(key);
    }
}

} // namespace quillmoor
