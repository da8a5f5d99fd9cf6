/*
 * Checks how the stage finds what is touched, dragged, overlapping or playing. Touches are sent
 * straight to the stage, and each object that hears a tap adds its letter to one string, so the
 * string shows both who heard it and in which order. The overlap and picture tests build their own
 * bare stage, and the clips move on with its loop.
 */
#include "platform/asset_error.h"
#include "platform/display/bitmap.h"
#include "platform/display/overlap.h"
#include "platform/display/picture.h"
#include "platform/display/shape.h"
#include "support/bare_stage.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

#include <string>

namespace quillmoor {
namespace {

struct touches : testing::Test, bare_stage {
    std::string heard;

    shape& square(container& parent, point at, char name) {
        auto& made = parent.make<shape>(at);
        made.fill({0, 0, 100, 100}, 0);
        listen(made, name);
        return made;
    }

    void listen(display_object& object, char name) {
        object.tapped.add([this, name] { heard += name; });
    }

    /// Who heard a tap.
    std::string touch(point press_at, point release_at) {
        // Starts afresh for each touch. Tests that press and release on the stage directly keep
        // the letters from before.
        heard.clear();
        stage.press(press_at);
        stage.release(release_at);
        return heard;
    }
    std::string tap(point at) { return touch(at, at); }
};

TEST_F(touches, go_to_the_topmost_object_and_then_up_through_its_parents) {
    listen(stage, 'S');
    square(stage, {0, 0}, 'a');
    auto& group = stage.make<container>({50, 50});
    listen(group, 'G');
    shape& inner = square(group, {0, 0}, 'b');

    // The group starts at 50, 50, so b covers 50 to 150 and lies over a. The square a is beneath b
    // but not among its parents, and so hears nothing.
    EXPECT_EQ(tap({75, 75}), "bGS");
    EXPECT_EQ(tap({25, 25}), "aS");
    EXPECT_EQ(tap({400, 400}), "S");
    EXPECT_EQ(tap({-1, 25}), "");
    // Pressed on a and released on b: not even the stage, the parent they share, hears a tap.
    EXPECT_EQ(touch({25, 25}, {75, 75}), "");

    inner.tapped.clear();
    EXPECT_EQ(tap({75, 75}), "GS") << "an object without a handler still shields what is beneath it";
    group.touchable = false;
    EXPECT_EQ(tap({75, 75}), "aS");
    group.touchable = true;
    // Depth 0 is the bottom, so a now covers the group where they overlap.
    stage.attach_at_depth(group, 0);
    EXPECT_EQ(tap({75, 75}), "aS");
}

TEST_F(touches, follow_rotation_scale_and_masks) {
    shape& turned = square(stage, {400, 200}, 'a');
    turned.rotation = 90;
    turned.scale = 0.5;
    // Half size and a quarter turn about its own origin put the square at 350 to 400 across and
    // 200 to 250 down, to the left of its position.
    EXPECT_EQ(tap({360, 240}), "a");
    EXPECT_EQ(tap({340, 240}), "");
    EXPECT_EQ(tap({410, 210}), "");

    shape window;
    window.fill({350, 200, 20, 50}, 0);
    // The mask has no parent, so its numbers are stage coordinates and are not turned or scaled
    // with the square. It leaves 350 to 370 across.
    turned.mask = &window;
    EXPECT_EQ(tap({360, 240}), "a");
    EXPECT_EQ(tap({380, 240}), "");
}

TEST_F(touches, do_not_reach_a_handler_that_they_themselves_added) {
    square(stage, {0, 0}, 'a').tapped.add([&] { listen(stage, 'S'); });
    // The stage gains its handler while the tap is still on its way up from a, and must not hear
    // that same tap.
    EXPECT_EQ(tap({10, 10}), "a");
    EXPECT_EQ(tap({500, 10}), "S");
}

TEST_F(touches, survive_their_object_being_destroyed_at_any_point) {
    listen(stage, 'S');
    square(stage, {0, 0}, 'a').tapped.add([&] { stage.clear(); });
    // The square is gone after its own handler, but the tap still travels on to the stage.
    EXPECT_EQ(tap({10, 10}), "aS");

    for (const auto moment : {&display_object::pressed, &display_object::released}) {
        shape& doomed = square(stage, {0, 0}, 'a');
        // The drag is begun first so that the stage also holds a dragged object when the square is
        // destroyed.
        doomed.pressed.add([&] { stage.start_drag(doomed, stage_area); });
        (doomed.*moment).add([&] { stage.clear(); });
        // A square destroyed before the tap is raised leaves nobody to be tapped, so the stage's
        // own handler stays silent too.
        EXPECT_EQ(touch({10, 10}, {20, 20}), "");
    }
}

TEST_F(touches, come_from_one_pointer_and_end_without_a_tap_when_cancelled) {
    square(stage, {0, 0}, 'a');
    square(stage, {200, 0}, 'b');
    stage.press({10, 10});
    // The second press is ignored while the first lasts, so the release at 10, 10 completes the
    // tap on a.
    EXPECT_EQ(touch({210, 10}, {10, 10}), "a");

    stage.press({10, 10});
    stage.cancel_touch();
    stage.release({10, 10});
    // This letter is left from the touch above; the cancelled one added none.
    EXPECT_EQ(heard, "a");
}

TEST_F(touches, drag_an_object_within_a_bound_of_zero_or_negative_extent) {
    auto& holder = stage.make<container>({100, 300});
    shape& list = square(holder, {0, 0}, 'a');
    // The bound has no width and a height of -120, so the list may move from 0 up to -120 and not
    // sideways.
    list.pressed.add([&] { stage.start_drag(list, {0, 0, 0, -120}); });

    stage.press({150, 350});
    stage.move({400, 300});
    EXPECT_EQ(list.position, (point{0, -50}));
    stage.move({150, 479});
    EXPECT_EQ(list.position, (point{0, 0}));
    stage.release({150, -900});
    // The release moves the object one last time before the drag ends, and the move after it has
    // no effect.
    EXPECT_EQ(list.position, (point{0, -120}));
    stage.move({150, 350});
    EXPECT_EQ(list.position, (point{0, -120}));
}

TEST(overlap, goes_by_what_is_drawn_and_not_by_boxes) {
    bare_stage bare;
    // The two have different parents and lie far outside the stage, so the overlap must be worked
    // out in common coordinates and without regard to the visible area.
    auto& layer = bare.stage.make<container>({-5000, 300});
    const picture wings{bare.stage, "black_dragon_right1"};
    auto& sprite = layer.make<bitmap>({0, 0}, 120, 98);
    sprite.draw(wings);
    auto& dot = bare.stage.make<shape>({-5000, 300});
    dot.fill({0, 0, 120, 2}, 0);

    dot.position.y = 330;
    EXPECT_TRUE(overlaps(sprite, dot));
    // This is row 80 of a frame 98 high: inside the box, but nothing is drawn there.
    dot.position.y = 380;
    EXPECT_FALSE(overlaps(sprite, dot)) << "the lower third of a walk frame is empty";

    // Two round buttons, corner to corner.
    auto& one = bare.stage.make<picture>({0, 0}, bare.stage, "gogopic");
    auto& other = bare.stage.make<picture>({78, 78}, bare.stage, "gogopic");
    EXPECT_FALSE(overlaps(one, other));
    other.scale = 2;
    EXPECT_TRUE(overlaps(one, other));
}

TEST(picture, a_clip_plays_once_from_each_attachment_and_a_loop_goes_round) {
    bare_stage bare;
    auto& word = bare.stage.make<picture>({0, 0}, bare.stage, "miss_pic0");
    bare.stage.make<picture>({100, 100}, bare.stage, "go_pic");
    const auto phase = [&](std::size_t nth) {
        return std::get<posed_picture>(bare.stage.visible_scene().at(nth).content).phase;
    };

    bare.loop.advance(1h + 123ms);
    // After more than an hour the clip rests on its end, while the loop is somewhere inside its
    // round.
    EXPECT_EQ(phase(0), 1);
    EXPECT_THAT(phase(1), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    // Attaching it again puts the word on top, so it is now the second in the scene, and starts
    // its clip over.
    bare.stage.attach(word);
    EXPECT_EQ(phase(1), 0);
}

TEST(picture, one_that_is_missing_or_damaged_is_named) {
    const scratch_folder folder;
    // The text breaks off in the middle of a list, so it cannot be parsed.
    folder.write("torn.pic", R"({"size":[10,10],"origin":[0)");
    picture_library library{folder.path()};
    const auto complaint = [](const std::string& line) { return testing::ThrowsMessage<asset_error>(line); };

    EXPECT_THAT([&] { library.find("torn"); }, complaint("damaged asset: " + (folder.path() / "torn.pic").string()));
    EXPECT_THAT([&] { library.find("lost"); }, complaint("missing asset: " + (folder.path() / "lost.pic").string()));
}

} // namespace
} // namespace quillmoor
