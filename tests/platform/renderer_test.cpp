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

    blit(target, {.source = bar, .to_target = {0, 1, -1, 0, {2, 0}}, .bounds = target.area()}, target.area());
    const std::array<pixel, 7> column{0xFFFF0000, 0xFF00FF00, 0xFF200080, 0xFF400000,
                                      0xFF0000FF, 0xFFFFFFFF, 0xFF400000};
    for (int y = 0; y < target.height; ++y) {
        EXPECT_THAT(std::vector(target.row(y), target.row(y) + 3),
                    testing::ElementsAre(0xFF400000, column.at(y), 0xFF400000));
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
        label.set_text(std::to_string(step / 2));
        if (step % 5 == 4) {
            stage.attach(word);
            world.position += {-37.3, 11.9};
        }
        const draw_list steps = painter.compose(stage.visible_scene(), view);
        cpu_canvas fresh{611, 400};
        fresh.draw(steps);
        kept.draw(steps);
        ASSERT_TRUE(kept.result().pixels == fresh.result().pixels) << "at step " << step;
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
                covered += step.is_opaque() ? step.bounds.width * step.bounds.height : 0;
            }
            EXPECT_EQ(covered, view.area.width * view.area.height) << width << " wide, at " << offset.x;
        }
    }
}

} // namespace
} // namespace quillmoor
