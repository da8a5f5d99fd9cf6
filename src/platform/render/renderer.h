// Turns a scene into the steps that draw it at the output's true resolution. Pictures are decoded and scaled once, when
// first shown, and the least recently shown are dropped when they outgrow a budget.
#pragma once

#include "platform/display/scene.h"
#include "platform/render/image.h"
#include "platform/render/text_painter.h"
#include "platform/render/tile_decoder.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace quillmoor {

/// Where the stage lies in an output of some size: as large as fits, and centred between black bars.
struct viewport {
    static viewport fitting(int width, int height);

    double scale = 1;
    /// In whole output pixels.
    rect area;

    point to_stage(point in_output) const { return (in_output - area.corner()) * (1 / scale); }
};

class renderer {
public:
    explicit renderer(font_source& fonts) : lettering(fonts) {}

    draw_list compose(const scene& items, const viewport& output);

private:
    struct cached_image {
        std::shared_ptr<const image> pixels;
        /// Keeps a text alive, so that no other can take its address.
        std::shared_ptr<const text_layout> text;
        std::uint64_t last_shown = 0;
    };

    void add(draw_list& steps, const scene_item& item, const posed_picture& posed);
    void add(draw_list& steps, const scene_item& item, const std::shared_ptr<const text_layout>& text);
    void add(draw_list& steps, const scene_item& item, rgb colour) const;
    void add_image(draw_list& steps, cached_image& cached, const placement& place, bool snap, double fade) const;
    rect in_output(const rect& on_stage) const;
    void drop_unused();

    text_painter lettering;
    viewport view;
    /// By the address of the tile or the text.
    std::unordered_map<const void*, cached_image> cache;
    std::vector<tile_order> undecoded;
    bool cache_grew = false;
    std::size_t steps_last_time = 0;
    std::uint64_t frame_number = 0;
};

} // namespace quillmoor
