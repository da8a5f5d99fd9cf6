/*
 * Checks the drawing path from a scene to pixels: a renderer composes the visible scene into a
 * list of draw steps, a canvas lays them on its rows, and blit does the work for one step. Blit is
 * held against a slow calculation for each pixel, and the canvas against a helper that draws every
 * step over the whole target. A canvas keeps its picture between draws and redraws what changed,
 * so several tests draw a series of lists on one canvas and compare it after each. Colours are
 * premultiplied: each channel is already scaled by alpha.
 */
#include "platform/display/picture.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/render/blit.h"
#include "platform/render/cpu_canvas.h"
#include "platform/render/renderer.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(viewport, letterboxes_the_stage_and_finds_the_way_back_to_it) {
    // A window of 2000 by 960 is too wide for the 5 to 3 stage: the height sets the scale, 960 * 5
    // / 3 = 1600, and the spare 400 is split into 200 on each side. The way back is (1000 - 200) /
    // 2 = 400 and 480 / 2 = 240.
    const viewport wide = viewport::fitting(2000, 960);
    EXPECT_EQ(wide.area, (rect{200, 0, 1600, 960}));
    EXPECT_EQ(wide.to_stage({1000, 480}), (point{400, 240}));
    EXPECT_EQ(viewport::fitting(400, 1000).area, (rect{0, 380, 400, 240}));
}

TEST(blit, a_turned_image_lands_where_its_transform_says_and_blends_with_what_is_there) {
    auto bar = std::make_shared<image>(6, 1);
    bar->pixels = {0xFFFF0000, 0xFF00FF00, 0x80000080, 0, 0xFF0000FF, 0xFFFFFFFF};
    image target(3, 7);
    std::ranges::fill(target.pixels, 0xFF400000);

    // The quarter turn sends (x, y) to (2 - y, x), so the centre of pixel 0 at (0.5, 0.5) lands at
    // (1.5, 0.5) and the bar fills column 1 from the top down.
    blit(target.rows(), {.source = bar, .to_target = {0, 1, -1, 0, {2, 0}}, .bounds = target.area()}, target.area());
    // The half-clear blue lets 127 / 255 of the red below through, 0x40 becoming 0x20, while its
    // own 0x80 is added unscaled. The clear pixel and the row past the bar's end leave the target
    // as it was.
    const std::array<pixel, 7> column{0xFFFF0000, 0xFF00FF00, 0xFF200080, 0xFF400000,
                                      0xFF0000FF, 0xFFFFFFFF, 0xFF400000};
    for (int y = 0; y < target.height; ++y) {
        EXPECT_THAT(std::vector(target.row(y), target.row(y) + 3),
                    testing::ElementsAre(0xFF400000, column.at(y), 0xFF400000));
    }
}

/// What a pixel of the target should come to, worked out the slow way: read between the four nearest pixels of the
/// image, with nothing beyond its edges, and lay the result over what is there.
pixel expected_pixel(const image& source, const transform& to_source, unsigned opacity, point centre, pixel under) {
    // Half a pixel comes off so that whole numbers mean pixel centres: a point at 2.5 in the image
    // reads pixel 2 alone, with no share of pixel 3.
    const point at = to_source.apply(centre) - point{0.5, 0.5};
    const double left = std::floor(at.x);
    const double top = std::floor(at.y);
    const auto read = [&](double x, double y, int shift) {
        // The check comes before the casts and the read, as a row or column of -1 is normal at the
        // edges and must count as clear.
        const bool inside = x >= 0 && y >= 0 && x < source.width && y < source.height;
        return inside ? (source.row(static_cast<int>(y))[static_cast<int>(x)] >> shift & 0xFF) : 0;
    };
    pixel result = 0;
    for (const int shift : {0, 8, 16, 24}) {
        const double across = at.x - left;
        const double down = at.y - top;
        // The four weights add up to 1: 0.25 across and 0.5 down gives 0.375 to each left pixel
        // and 0.125 to each right one.
        const double over =
            ((read(left, top, shift) * (1 - across) + read(left + 1, top, shift) * across) * (1 - down) +
             (read(left, top + 1, shift) * (1 - across) + read(left + 1, top + 1, shift) * across) * down) *
            opacity / 255;
        result |= static_cast<pixel>(std::lround(over)) << shift;
    }
    const double alpha = (result >> 24) / 255.0;
    pixel laid = 0;
    for (const int shift : {0, 8, 16, 24}) {
        laid |= static_cast<pixel>(std::lround((result >> shift & 0xFF) + (under >> shift & 0xFF) * (1 - alpha)))
                << shift;
    }
    return laid;
}

TEST(blit, a_turned_scaled_or_moved_image_reads_between_its_pixels_whether_or_not_its_clear_parts_are_known) {
    // A figure with clear margins, a clear row through it, rows of different widths and a solid middle, as the game's
    // layers have.
    auto figure = std::make_shared<image>(23, 17);
    for (int y = 0; y < figure->height; ++y) {
        for (int x = 0; x < figure->width; ++x) {
            const bool drawn = y != 8 && x >= 3 + y % 4 && x < 20 - y % 3 && y >= 2 && y < 15;
            // Alpha is 255 in columns 6 to 15 and falls with x at the sides, from 228 at column 3
            // to 84 at column 19. The colours are fractions of alpha, so none exceeds it, as
            // premultiplied pixels require.
            const auto alpha = static_cast<pixel>(drawn ? (x >= 6 && x < 16 ? 255 : 255 - 9 * x) : 0);
            figure->row(y)[x] = alpha << 24 | (alpha * y / 17) << 16 | (alpha * x / 23) << 8 | alpha / 2;
        }
    }
    auto known = std::make_shared<image>(*figure);
    // Only the copy learns its drawn part, so the same pixels go through blit with and without
    // that knowledge.
    known->find_drawn_part();

    struct placed {
        const char* as;
        transform to_target;
        unsigned opacity;
    };
    for (const auto& [as, to_target, opacity] : {
             placed{"turned", transform::of({20.3, 4.6}, 31, {1.2, 0.9}), 255},
             placed{"halved", transform::of({5, 7.5}, 0, {0.5, 0.5}), 255},
             placed{"moved by fractions", transform::of({6.37, 5.81}), 200},
             placed{"moved by whole pixels across and a fraction down", transform::of({6, 5.81}), 255},
             placed{"breathing", transform::of({4, 3.25}, 0, {1, 1.07}), 140},
             placed{"breathing, partly off the edge", transform::of({-9, -6.4}, 0, {1, 0.93}), 255},
         }) {
        const transform to_source = to_target.inverse();
        for (const auto& source : {figure, known}) {
            image target(40, 30);
            std::ranges::fill(target.pixels, 0xFF204060);
            blit(target.rows(), {.source = source, .to_target = to_target, .opacity = opacity, .bounds = target.area()},
                 target.area());
            for (int y = 0; y < target.height; ++y) {
                for (int x = 0; x < target.width; ++x) {
                    const pixel wanted = expected_pixel(*figure, to_source, opacity, {x + 0.5, y + 0.5}, 0xFF204060);
                    for (const int shift : {0, 8, 16, 24}) {
                        // Both channels are made signed before the subtraction, or a result one
                        // too dark would wrap round to a huge number.
                        const int off = static_cast<int>(target.row(y)[x] >> shift & 0xFF) -
                                        static_cast<int>(wanted >> shift & 0xFF);
                        ASSERT_LE(std::abs(off), 3)
                            << as << ", at " << x << ", " << y << (source == known ? ", its clear parts known" : "");
                    }
                }
            }
        }
    }
}

/// Every step laid over black, each over the whole target.
image drawn_plainly(const draw_list& steps, int width, int height) {
    image target(width, height);
    std::ranges::fill(target.pixels, solid_black);
    for (const draw_step& step : steps) {
        blit(target.rows(), step, target.area());
    }
    return target;
}

std::vector<pixel> pixels_of(const pixel_rows& drawn) {
    std::vector<pixel> pixels;
    // Rows are copied one by one because they may lie further apart than their width. The gaps are
    // left out, which makes the result comparable with an image's pixels.
    for (int y = 0; y < drawn.height; ++y) {
        pixels.insert(pixels.end(), drawn.row(y), drawn.row(y) + drawn.width);
    }
    return pixels;
}

std::shared_ptr<image> patterned(int width, int height, bool opaque) {
    auto made = std::make_shared<image>(width, height);
    made->opaque = opaque;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha takes many values: 0 at the corner, 37 at x = 1 and, at x = 7, 259 % 256 = 3.
            // The colours below are shares of it, so they stay premultiplied.
            const auto alpha = static_cast<pixel>(opaque ? 255 : (x * 37 + y * 11) % 256);
            made->row(y)[x] = alpha << 24 | (alpha * x / width) << 16 | (alpha * y / height) << 8 | alpha / 3;
        }
    }
    return made;
}

TEST(cpu_canvas, skipping_what_opaque_steps_hide_gives_the_same_picture_as_drawing_every_step) {
    const auto wall = patterned(60, 40, true);
    const auto tile = patterned(20, 12, true);
    const auto glass = patterned(20, 12, false);
    const auto figure = patterned(25, 18, false);
    const auto turned = [&](point at, double degrees, unsigned opacity = 255) {
        const transform to_target = transform::of(at, degrees, {1.1, 0.9});
        return draw_step{.source = figure,
                         .to_target = to_target,
                         .opacity = opacity,
                         .bounds = to_target.apply(figure->area()).common({0, 0, 60, 40})};
    };
    const auto placed = [&](const std::shared_ptr<image>& source, point at) {
        return draw_step{.source = source, .to_target = transform::of(at), .bounds = source->area().moved(at)};
    };
    // The list goes from bottom to top. The tile at x = 20.5 reaches from 20.5 to 40.5 and touches
    // 21 columns, so its bounds are one wider than the tile.
    draw_list steps{
        placed(wall, {0, 0}),
        turned({5.3, 2.7}, 20),
        turned({30, 12}, -35, 180),
        // A filled box and opaque tiles side by side hide what is under rows 3..15, even the black under all; below,
        // only some of them reach.
        draw_step{.colour = 0xFF336699, .bounds = {0, 3, 20, 12}},
        placed(tile, {20, 3}),
        placed(tile, {40, 3}),
        placed(tile, {0, 15}),
        placed(tile, {40, 15}),
        // Neither a clear image nor one between pixels hides anything.
        placed(glass, {20, 15}),
        draw_step{.colour = 0xFF663399, .bounds = {0, 30, 20, 6}},
        draw_step{.source = tile, .to_target = transform::of({20.5, 27}), .bounds = {20, 27, 21, 12}},
        placed(tile, {40, 28}),
        turned({18.6, 9.1}, 75, 120),
    };
    cpu_canvas canvas{60, 40};
    canvas.draw(steps);
    ASSERT_TRUE(pixels_of(canvas.result()) == drawn_plainly(steps, 60, 40).pixels);

    // As only what changed is redrawn, the bottom steps and the black show through there too.
    steps.erase(steps.begin());
    // With the wall gone, index 0 is the first turned figure, now moved and turned a little
    // further. The canvas still holds the last picture, so any leftover of the wall would show as
    // a difference.
    steps[0] = turned({6.1, 3.2}, 24);
    canvas.draw(steps);
    ASSERT_TRUE(pixels_of(canvas.result()) == drawn_plainly(steps, 60, 40).pixels);
}

TEST(cpu_canvas, a_large_redraw_shared_between_threads_gives_the_same_picture_as_drawing_every_step) {
    // Large enough to be cut into slices of rows, with a slice left short at the bottom.
    constexpr int width = 420;
    constexpr int height = 310;
    const auto wall = patterned(width, height, true);
    const auto figure = patterned(90, 70, false);
    // Drawn on pixels of its own, and on a window's, whose rows lie further apart than they are long.
    constexpr int stride = width + 13;
    constexpr pixel margin = 0x12345678;
    std::vector<pixel> window(static_cast<std::size_t>(stride) * height, margin);
    cpu_canvas own{width, height};
    // This canvas draws straight into window, which therefore has to outlive it and must not be
    // resized.
    cpu_canvas borrowed{pixel_rows{window.data(), width, height, stride}};
    for (int frame = 0; frame < 6; ++frame) {
        draw_list steps{{.source = wall, .to_target = transform::of({0, 0}), .bounds = wall->area()}};
        for (int each = 0; each < 9; ++each) {
            const point at{17.3 + 41 * each + 3.1 * frame, 9.7 + 29 * each - 2.3 * frame};
            const transform to_target = transform::of(at, 11.0 * each + 7 * frame, {1.2, 0.8});
            steps.push_back({.source = figure,
                             .to_target = to_target,
                             .opacity = each % 3 == 0 ? 140U : 255U,
                             .bounds = to_target.apply(figure->area()).common(wall->area())});
        }
        const std::vector<pixel> wanted = drawn_plainly(steps, width, height).pixels;
        for (cpu_canvas* canvas : {&own, &borrowed}) {
            canvas->draw(steps);
            ASSERT_TRUE(pixels_of(canvas->result()) == wanted) << "at frame " << frame;
        }
        for (int y = 0; y < height; ++y) {
            // The 13 pixels after each row must stay untouched: in row 1 they are 433 + 420 = 853
            // to 865, and a slice that wrote past its row would change them.
            ASSERT_THAT(std::span(window).subspan(static_cast<std::size_t>(y) * stride + width, stride - width),
                        testing::Each(margin));
        }
    }
}

TEST(renderer, redrawing_only_what_changed_gives_the_same_picture_as_redrawing_all) {
    bare_stage bare;
    display& stage = bare.stage;
    auto& world = stage.make<picture>({-3000, -700}, stage, "background");
    stage.make<picture>({100, 100}, stage, "red_flag_pic0");
    auto& word = stage.make<picture>({300, 200}, stage, "miss_pic0");
    auto& label = stage.make<text_field>({310, 210}, stage, text_format{}, text_frame{}, "0");

    renderer painter{bare.fonts};
    const viewport view = viewport::fitting(611, 400);
    cpu_canvas kept{611, 400};
    for (int step = 0; step < 12; ++step) {
        bare.loop.advance(50ms);
        // The label changes on every second step, and at steps 4 and 9 the word is attached again
        // and the world moves, so the kept canvas meets both small and large changes.
        label.set_text(std::to_string(step / 2));
        if (step % 5 == 4) {
            stage.attach(word);
            world.position += {-37.3, 11.9};
        }
        const draw_list steps = painter.compose(stage.visible_scene(), view);
        // A new canvas has no earlier picture to rely on, so it draws the whole list and serves as
        // the yardstick.
        cpu_canvas fresh{611, 400};
        fresh.draw(steps);
        kept.draw(steps);
        ASSERT_TRUE(pixels_of(kept.result()) == pixels_of(fresh.result())) << "at step " << step;
        // Composing an unchanged scene again must give steps that match the last ones, which
        // leaves the canvas nothing to redraw.
        EXPECT_THAT(kept.draw(painter.compose(stage.visible_scene(), view)), testing::IsEmpty());
    }
}

TEST(renderer, the_worlds_tiles_leave_no_gap_at_any_scale_or_offset) {
    bare_stage bare;
    auto& world = bare.stage.make<picture>({0, 0}, bare.stage, "background");
    renderer painter{bare.fonts};
    for (const int width : {800, 1013}) {
        const viewport view = viewport::fitting(width, 700);
        for (const point offset : {point{0, 0}, point{-3300.4, -800.6}, point{-7199, -2821}}) {
            world.position = offset;
            double covered = 0;
            for (const draw_step& step : painter.compose(bare.stage.visible_scene(), view)) {
                // The bounds of opaque steps are summed: a gap leaves the sum below the view's
                // area and an overlap takes it above. Steps that are not opaque count nothing.
                covered += step.is_opaque() ? step.bounds.width * step.bounds.height : 0;
            }
            EXPECT_EQ(covered, view.area.width * view.area.height) << width << " wide, at " << offset.x;
        }
    }
}

} // namespace
} // namespace quillmoor
