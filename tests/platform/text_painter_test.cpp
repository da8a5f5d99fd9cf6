/*
 * Compares the pixels of a solid and a hollow text, both set and painted at the same size.
 */
#include "platform/render/text_painter.h"
#include "support/bare_stage.h"

#include <gmock/gmock.h>

namespace quillmoor {
namespace {

TEST(text_painter, a_hollow_text_is_its_outline_alone_in_its_own_colour) {
    bare_stage bare;
    text_painter painter{bare.fonts};
    constexpr rgb red = 0x990000;
    const image solid = painter.paint(bare.type.set({"3", {.colour = red}, {}}), 2);
    const image hollow = painter.paint(bare.type.set({"3", {.colour = red, .hollow = true}, {}}), 2);

    ASSERT_EQ(hollow.area(), solid.area());
    EXPECT_THAT(hollow.pixels, testing::Contains(solid_black | red));
    for (std::size_t at = 0; at < solid.pixels.size(); ++at) {
        // A pixel in the plain colour is inside the solid figure, within its outline, so the
        // hollow one must be clear there.
        if (solid.pixels[at] == (solid_black | red)) {
            ASSERT_EQ(hollow.pixels[at], 0U);
        }
    }
}

} // namespace
} // namespace quillmoor
