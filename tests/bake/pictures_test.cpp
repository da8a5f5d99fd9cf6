/*
 * Writes small SVG sheets to a scratch folder, turns them into jobs with picture_jobs and checks
 * what the jobs yield. sheet() returns the jobs by name, and pic runs one of them and takes its
 * result apart into a JSON header and the bytes behind it. Positions in the header are in the
 * sheet's units, while colours are read at baked pixels, two to a unit.
 */
#include "bake/files.h"
#include "bake/pictures/picture_jobs.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <webp/decode.h>

#include <map>

namespace quillmoor::bake {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

// A baked picture is one line of JSON, then raw bytes. The offsets in the header count from just
// after the line break, which is why the two are split here.
struct pic {
    explicit pic(const job& baking) {
        const std::string bytes = baking.make();
        header = json::parse(bytes.substr(0, bytes.find('\n')));
        blobs = bytes.substr(bytes.find('\n') + 1);
    }

    // A tile's entry has six numbers: x, y, width, height, then the offset and length of its
    // image. Reading it into an array of four keeps the box alone.
    std::vector<std::array<int, 4>> tile_boxes(int layer) const { return header["layers"][layer]["tiles"]; }

    /// Red, green, blue and alpha at a baked pixel of a tile.
    std::array<int, 4> colour(int layer, int tile, int x, int y) const {
        // A negative x wraps round in this unsigned type, which does no harm because only the
        // offset and length are used.
        const std::array<std::size_t, 6> entry = header["layers"][layer]["tiles"][tile];
        int width = 0;
        int height = 0;
        auto* rgba = WebPDecodeRGBA(reinterpret_cast<const std::uint8_t*>(&blobs[entry[4]]), entry[5], &width, &height);
        // Rows follow each other without padding, at four bytes a pixel: in a tile 20 pixels wide,
        // pixel (19, 1) begins at byte 4 * 39 = 156.
        const auto* pixel = &rgba[4 * static_cast<std::size_t>(y * width + x)];
        // The pixel is copied out before the decoder's buffer is freed.
        const std::array<int, 4> found{pixel[0], pixel[1], pixel[2], pixel[3]};
        WebPFree(rgba);
        return found;
    }

    std::string mask() const { return blobs.substr(header["mask"]["data"][0], header["mask"]["data"][1]); }

    json header;
    std::string blobs;
};

class pictures : public testing::Test {
protected:
    /// The jobs of a sheet, by the pictures' names.
    std::map<std::string, job> sheet(const std::string& body, const std::string& shared = "") {
        write_file(scratch / "art/shared/parts.svg", "<svg><defs>" + shared + "</defs></svg>");
        // Shapes that set no fill of their own inherit this red, which the colour checks count on.
        // A second call overwrites both files.
        write_file(scratch / "art/sheet.svg",
                   R"(<svg fill="#f00"><xi:include href="shared/parts.svg"/>)" + body + "</svg>");
        std::map<std::string, job> jobs;
        for (const job& each : picture_jobs(scratch / "art")) {
            jobs[each.output.stem()] = each;
        }
        return jobs;
    }

    scratch_folder scratch;
};

TEST_F(pictures, a_moving_child_is_a_trimmed_layer_between_merged_still_ones) {
    // The first two children stand still and merge into layer 0, from x -3 to 7. The blue dot
    // follows the cloth and so becomes layer 1, and the cloth itself, though empty, is layer 2.
    // The translation of the whole group must not show up in any box.
    const pic flag(sheet(R"svg(
        <g id="flag" data-size="20 10" data-origin="2 10" data-loop="800" transform="translate(300 300)" fill-opacity=".5">
          <rect x="-3" width="2" height="2"/>
          <use href="#dot" x="6"/>
          <use href="#dot" y="1" fill="#00f" data-follows="cloth" data-show="25 50"/>
          <g id="cloth" data-pivot="3 6" data-ease="in" data-keys="0: y 1; 50: turn 4 scale 2 fade 0;"/>
        </g>)svg",
                         R"(<rect id="dot" width="1" height="1"/>)")["flag"]);

    EXPECT_EQ(flag.header["origin"], json({2, 10}));
    EXPECT_EQ(flag.header["motion"], "loop");
    EXPECT_EQ(flag.header["period"], 800);
    ASSERT_EQ(flag.header["layers"].size(), 3);
    EXPECT_THAT(flag.tile_boxes(0), ElementsAre(ElementsAre(-3, 0, 10, 2)));
    // Pixel 19 lies at x = -3 + 19 / 2 = 6.5, inside the second still shape. Half opacity gives an
    // alpha of 128.
    EXPECT_THAT(flag.colour(0, 0, 19, 1), ElementsAre(Gt(245), Lt(10), Lt(10), 128));
    EXPECT_THAT(flag.colour(1, 0, 0, 0), ElementsAre(Lt(10), Lt(10), Gt(245), 128));
    // follows is the index of another layer, and -1 stands for none.
    EXPECT_EQ(flag.header["layers"][1]["follows"], 2);
    EXPECT_EQ(flag.header["layers"][1]["show"], json({0.25, 0.5}));
    // Without data-pivot, a layer turns about the middle of the picture: half of 20 by 10.
    EXPECT_EQ(flag.header["layers"][1]["pivot"], json({10, 5}));
    // A key holds its time as a fraction, then x, y, turn, two scales and fade. What a pose leaves
    // out returns to its default: the second key has y 0, not the 1 of the first.
    EXPECT_EQ(flag.header["layers"][2], json::parse(R"({"opaque": false, "pivot": [3, 6], "follows": -1, "ease": "in",
        "show": [0, 1], "keys": [[0, 0, 1, 0, 1, 1, 1], [0.5, 0, 0, 4, 2, 2, 0]], "tiles": []})"));
    EXPECT_EQ(flag.header["mask"]["box"], json({-3, 0, 10, 2}));
    // The mask has one bit for each unit, lowest bit first, in rows of whole bytes, here two. In
    // row 0, bits 0, 1 and 9 are x -3, -2 and 6; in row 1, bit 3 is the blue dot at x 0.
    EXPECT_THAT(flag.mask(), ElementsAre(0b0011, 0b10, 0b1011, 0));
}

TEST_F(pictures, a_backdrop_is_clipped_and_opaque_despite_a_hairline) {
    // The rectangles meet at 50.25, in the middle of a baked pixel, where smoothed edges could let
    // the background through. Both reach beyond the picture and must be cut to its size.
    const pic wall(sheet(R"(<g id="wall" data-size="100 20" data-clip="size">
        <rect x="-9" y="-9" width="59.25" height="40"/><rect x="50.25" width="60" height="20"/></g>)")["wall"]);
    EXPECT_THAT(wall.tile_boxes(0), ElementsAre(ElementsAre(0, 0, 100, 20)));
    EXPECT_EQ(wall.header["layers"][0]["opaque"], true);
    // Pixel 100 covers 50 to 50.5, and so holds the joint.
    EXPECT_EQ(wall.colour(0, 0, 100, 5)[3], 255);
    EXPECT_FALSE(wall.header.contains("mask"));
}

TEST_F(pictures, a_large_layer_is_tiled_without_empty_tiles_or_seams_between_its_blocks) {
    // The filter moves the second rectangle to 1020 through 1120, across the tile border at 1024.
    // The filter's width of 2 is needed because the default region would end at 1110 and cut the
    // shape off.
    const pic strip(sheet(R"svg(<g id="strip" data-size="1200 8" data-clip="size">
        <rect width="10" height="8"/><rect x="1000" y="-60" width="100" height="120" filter="url(#shift)"/></g>)svg",
                          R"(<filter id="shift" width="2"><feOffset dx="20"/></filter>)")["strip"]);
    // Tiles are 128 wide, and those between 128 and 896 are left out as empty. The last one ends
    // with the drawing, at 1120.
    EXPECT_THAT(strip.tile_boxes(0),
                ElementsAre(ElementsAre(0, 0, 128, 8), ElementsAre(896, 0, 128, 8), ElementsAre(1024, 0, 96, 8)));
    EXPECT_EQ(strip.colour(0, 2, 0, 0)[3], 255);
}

TEST_F(pictures, lettering_is_baked_for_each_language_even_through_a_reference) {
    // LANG in an id yields one picture per language, and the shared rectangle is drawn only for
    // the languages it lists. The width of the first tile, 5 or 1, shows whether it was.
    auto jobs = sheet(R"(<g id="sign_LANG" data-size="9 9"><rect width="1" height="1"/><use href="#words"/></g>)",
                      R"(<g id="words"><rect systemLanguage="ja, zh-TW" width="5" height="1"/></g>)");
    EXPECT_EQ(jobs.size(), 7);
    EXPECT_EQ(pic(jobs["sign_zh_tw"]).tile_boxes(0)[0][2], 5);
    EXPECT_EQ(pic(jobs["sign_en"]).tile_boxes(0)[0][2], 1);
}

TEST_F(pictures, a_change_touches_only_the_pictures_that_reach_it) {
    // a reaches the gradient through a style, and b through a's part, so both hashes must change.
    // c refers to neither.
    const std::string body = R"svg(<g id="a" data-size="9 9"><rect id="part" style="fill: url('#paint')"/></g>
        <g id="b" data-size="9 9"><use href="#part"/></g> <g id="c" data-size="9 9"><rect/></g>)svg";
    auto before = sheet(body, R"(<linearGradient id="paint"/>)");
    auto after = sheet(body, R"(<linearGradient id="paint" x2="0"/>)");
    EXPECT_NE(before["a"].hash, after["a"].hash);
    EXPECT_NE(before["b"].hash, after["b"].hash);
    EXPECT_EQ(before["c"].hash, after["c"].hash);
}

TEST_F(pictures, a_broken_sheet_is_refused_with_file_and_reason) {
    struct mistake {
        // A row that sets only attributes keeps the plain rectangle as its child, so that the
        // attribute is the one thing wrong.
        std::string attributes;
        std::string children = "<rect/>";
        std::string reason;
    };
    const std::vector<mistake> mistakes{
        {.children = "<rect>", .reason = "line 1"},
        {.children = R"svg(<rect fill="url(#gone)"/>)svg", .reason = "has the id \"gone\""},
        {.children = R"(<rect id="p"/>)", .reason = "\"p\" is used again"},
        {.children = "<filter><feDropShadow/></filter>", .reason = "feDropShadow"},
        {.children = R"(<text style="dominant-baseline: middle"/>)", .reason = "dominant-baseline"},
        {.children = R"svg(<rect fill="var(--ink)"/>)svg", .reason = "var()"},
        {.children = R"(<text font-family="'No Such', serif"/>)", .reason = "\"No Such\" is not installed"},
        {.children = R"(<text systemLanguage="jp"/>)", .reason = "unknown language"},
        {.children = R"(<g data-keys="0: spin 3"/>)", .reason = "p: a pose has no \"spin\""},
        {.children = R"(<g data-keys="50: x 1; 20: x 2"/>)", .reason = "must rise"},
        {.children = R"(<g><g data-keys="0: x 1"/></g>)", .reason = "direct child"},
        {.children = R"(<g data-follows="gone"/>)", .reason = "no layer \"gone\""},
        {.children = R"(<g id="a" data-follows="b"/><g id="b" data-follows="a"/>)", .reason = "circle"},
        {.attributes = R"(data-origin="3px 4")", .reason = "\"3px\" is not a number"},
        {.attributes = R"(opacity=".5")", .reason = "belongs on its children"},
    };
    for (const mistake& each : mistakes) {
        // No job is run here: the mistakes must already come out while picture_jobs reads the
        // sheet.
        EXPECT_THAT(
            [&] { sheet(R"(<g id="p" data-size="9 9" )" + each.attributes + ">" + each.children + "</g>"); },
            testing::ThrowsMessage<std::exception>(testing::AllOf(HasSubstr("sheet.svg: "), HasSubstr(each.reason))));
    }
}

} // namespace
} // namespace quillmoor::bake
