/*
 * Checks the triangles, colours, texture coordinates and draws that the interface prepares for one
 * frame. Apart from one check of a setter, the tests load a scene, run a frame so that widgets are
 * placed and the overlay is filled, and then read the batch. Widgets appear in scene order, and
 * neighbours that share a texture share a draw. A plain quad has its lower-left corner at vertex 0
 * and the opposite one at vertex 2, which the position and uv checks count on.
 */
#include "platform/ui/RawImage.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/platform/ui/UiHarness.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Of the triangles of one draw, or of all of them.
float area(const OverlayBatch& batch, int draw = -1) {
    std::size_t from = 0;
    std::size_t to = batch.indices.size();
    if (draw >= 0) {
        from = batch.draws[static_cast<std::size_t>(draw)].firstIndex;
        to = from + batch.draws[static_cast<std::size_t>(draw)].indexCount;
    }
    // The area is signed, so a clockwise triangle takes away from the sum, and a total equal to
    // the expected size also vouches for the winding. For (0,0), (100,0), (100,100) it gains (100
    // * 100 - 100 * 0) / 2 = 5000, half of the square.
    float sum = 0.0f;
    for (std::size_t i = from; i + 2 < to; i += 3) {
        const Vec2 a = batch.vertices[batch.indices[i]].position;
        const Vec2 b = batch.vertices[batch.indices[i + 1]].position;
        const Vec2 c = batch.vertices[batch.indices[i + 2]].position;
        // Positive for counter-clockwise triangles, as the batch promises.
        sum += ((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return sum;
}

TEST(OverlayBatches, HoldOneDrawPerRunOfWidgetsOnTheSameTexture) {
    const std::string scene = canvasScene(
        widget("Panel", {0, 0, 400, 300}, R"({ "type": "Image", "color": [0, 0, 0, 0.5] })") +
        ", " + widget("Icon", {10, 10, 64, 64}, R"({ "type": "Image", "sprite": "icon-door" })") +
        ", " +
        widget(
            "Ok", {100, 10, 200, 60},
            R"({ "type": "Image", "sprite": "button-rounded", "imageType": "sliced" }, { "type": "Button" })") +
        ", " +
        widget("Label", {100, 10, 200, 60}, R"({ "type": "Text", "text": "Ok", "fontSize": 30 })") +
        ", " + widget("Hidden", {0, 0, 10, 10}, R"({ "type": "Image" })", R"("active": false)") +
        ", " + widget("Clear", {0, 0, 10, 10}, R"({ "type": "Image", "color": [1, 1, 1, 0] })"));
    UiHarness ui;
    ui.load(scene);
    ui.frame();
    const OverlayBatch& batch = ui.ui().overlay();
    // Plain quad 4, icon 4, sliced button 16, two glyphs 8; the hidden and clear images none.
    EXPECT_EQ(batch.vertices.size(), 32u);
    // A quad takes 6 indices, a sliced image 9 cells * 6 = 54, two glyphs 12. The sprites' draw
    // therefore holds 6 + 6 + 54 = 66, and the text's begins at 66.
    EXPECT_EQ(batch.indices.size(), 6u + 6u + 54u + 12u);
    ASSERT_EQ(batch.draws.size(), 2u);
    EXPECT_EQ(batch.draws[0].texture, &ui.ui().sprites().texture())
        << "plain colour samples the sprites' white";
    EXPECT_EQ(batch.draws[0].indexCount, 66u);
    EXPECT_FALSE(batch.draws[0].alphaOnly);
    EXPECT_EQ(batch.draws[1].texture, &ui.ui().fonts().atlas().texture());
    EXPECT_TRUE(batch.draws[1].alphaOnly);
    EXPECT_EQ(batch.draws[1].firstIndex, 66u);
    EXPECT_EQ(batch.draws[1].indexCount, 12u);
    EXPECT_NEAR(area(batch, 0), 400 * 300 + 64 * 64 + 200 * 60, 1e-2f)
        << "every triangle counter-clockwise";

    // Hidden comes after Label in the scene. It uses the sprites' texture again, but joining it to
    // the first draw would put it under the text. The batch is held by reference, so it shows the
    // new frame's contents.
    ui.object("Canvas/Hidden").setActive(true);
    ui.frame();
    EXPECT_EQ(batch.draws.size(), 3u) << "an image after the text starts a new draw";
}

TEST(OverlayBatches, AreNotBuiltWhenNothingDrawsTheInterfaceThoughWidgetsAreStillPlaced) {
    // The second argument leaves the harness without anything that draws.
    UiHarness h({800.0f, 600.0f}, false);
    h.load(canvasScene(
        widget("Icon", {10, 10, 64, 64}, R"({ "type": "Image", "sprite": "icon-door" })") + ", " +
        widget("Label", {100, 10, 200, 60},
               R"({ "type": "Text", "text": "Ok", "fontSize": 30 })")));
    h.frame();
    EXPECT_TRUE(h.ui().overlay().draws.empty());
    EXPECT_EQ(h.ui().fonts().atlas().glyphCount(), 0u) << "no glyph is rasterised";
    const Rect label = h.object("Canvas/Label").getComponent<UiRect>()->screenRect();
    EXPECT_FLOAT_EQ(label.width, 200.0f);
    EXPECT_FLOAT_EQ(label.height, 60.0f);
}

TEST(OverlayBatches, CarryTheWidgetsColourTimesItsTint) {
    UiHarness ui;
    ui.load(canvasScene(widget(
        "Ok", {0, 0, 100, 100},
        R"({ "type": "Image", "color": [1, 0.5, 0, 1] }, { "type": "Button", "interactable": false, "disabledColor": [0.5, 0.5, 0.5, 0.5] })")));
    ui.frame();
    const OverlayBatch& batch = ui.ui().overlay();
    ASSERT_EQ(batch.vertices.size(), 4u);
    // Colour times disabled tint, channel by channel: 1 * 0.5, 0.5 * 0.5 = 0.25, 0 * 0.5, and
    // alpha 1 * 0.5.
    EXPECT_EQ(batch.vertices[0].color, Vec4(0.5f, 0.25f, 0.0f, 0.5f));
    EXPECT_EQ(batch.vertices[0].position, Vec2(0.0f, 0.0f));
    EXPECT_EQ(batch.vertices[2].position, Vec2(100.0f, 100.0f));
}

TEST(FilledImages, CoverTheShareTheirAmountGives) {
    struct Case {
        const char* fields;
        float amount;
        std::size_t vertices;
        float share; // of the rectangle's area
    };
    // A radial fill is a fan: its centre, the starting point on the edge, each corner passed and
    // the end point. A quarter from the top passes one corner, which makes 4 vertices; a full turn
    // passes four, which makes 7. The amount is a share of the turn. That equals the share of the
    // area at quarter turns but not at 0.1, so that case carries -1 and its area goes unchecked.
    const std::vector<Case> cases = {
        {R"("fillMethod": "horizontal")", 0.3f, 4, 0.3f},
        {R"("fillMethod": "vertical", "fillOrigin": "top")", 0.6f, 4, 0.6f},
        {R"("fillMethod": "radial", "fillOrigin": "top")", 0.0f, 0, 0.0f},
        {R"("fillMethod": "radial", "fillOrigin": "top")", 0.1f, 3, -1.0f},
        {R"("fillMethod": "radial", "fillOrigin": "top")", 0.25f, 4, 0.25f},
        {R"("fillMethod": "radial", "fillOrigin": "top", "fillClockwise": false)", 0.5f, 5, 0.5f},
        {R"("fillMethod": "radial", "fillOrigin": "left")", 1.0f, 7, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fields << " " << c.amount);
        UiHarness ui;
        ui.load(canvasScene(widget("Bar", {100, 100, 200, 100},
                                   std::string(R"({ "type": "Image", "imageType": "filled", )") +
                                       c.fields + " }")));
        ui.object("Canvas/Bar").getComponent<UiImage>()->setFillAmount(c.amount);
        ui.frame();
        const OverlayBatch& batch = ui.ui().overlay();
        EXPECT_EQ(batch.vertices.size(), c.vertices);
        if (c.share >= 0.0f) {
            EXPECT_NEAR(area(batch), c.share * 200 * 100, 1e-2f);
        }
    }
}

TEST(FilledImages, KeepTheirAmountBetweenZeroAndOne) {
    UiHarness ui;
    ui.load(canvasScene(widget("Bar", {0, 0, 10, 10},
                               R"({ "type": "Image", "imageType": "filled", "fillAmount": 3 })")));
    UiImage& bar = *ui.object("Canvas/Bar").getComponent<UiImage>();
    EXPECT_EQ(bar.fillAmount(), 1.0f);
    // NAN compares false with both bounds, so a plain clamp would keep it; the setter has to turn
    // it into 0.
    for (auto [set, kept] : {std::pair{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.35f, 0.35f}, {NAN, 0.0f}}) {
        bar.setFillAmount(set);
        EXPECT_EQ(bar.fillAmount(), kept);
    }
}

TEST(OverlayBatches, PutThePicturesTopLeftAtUvZero) {
    // For pictures and render targets alike; the renderer turns its targets the same way up.
    auto picture =
        std::make_shared<Texture>("picture", Image{4, 4, std::vector<std::uint8_t>(64, 255)});
    auto target = std::make_shared<Texture>("minimap", 256, 256);
    UiHarness ui;
    ui.ui().setTextureLookup([&](std::string_view name) -> const Texture* {
        return name == "minimap" ? target.get() : nullptr;
    });
    ui.load(canvasScene(
        widget("Map", {0, 0, 100, 100}, R"({ "type": "RawImage", "texture": "minimap" })") + ", " +
        widget("Photo", {200, 0, 100, 100}, R"({ "type": "RawImage" })") + ", " +
        widget("Atlas", {400, 0, 100, 100}, R"({ "type": "Image" })")));
    ui.object("Canvas/Photo").getComponent<RawImage>()->setTexture(picture);
    Sprite corner;
    corner.texture = picture;
    corner.rect = {0, 0, 2, 1}; // the bottom-left two pixels of the bottom row
    ui.object("Canvas/Atlas").getComponent<UiImage>()->setSprite(corner);
    ui.frame();
    const OverlayBatch& batch = ui.ui().overlay();
    ASSERT_EQ(batch.vertices.size(), 12u);
    // Photo and Atlas use the same picture and follow each other, so two draws serve three
    // widgets.
    ASSERT_EQ(batch.draws.size(), 2u);
    EXPECT_EQ(batch.draws[0].texture, target.get());
    EXPECT_EQ(batch.vertices[0].uv, Vec2(0.0f, 1.0f)) << "render target: lower left is v = 1";
    EXPECT_EQ(batch.vertices[2].uv, Vec2(1.0f, 0.0f));
    EXPECT_EQ(batch.draws[1].texture, picture.get());
    EXPECT_EQ(batch.vertices[4].uv, Vec2(0.0f, 1.0f)) << "picture: lower left is the last row";
    EXPECT_EQ(batch.vertices[6].uv, Vec2(1.0f, 0.0f));
    EXPECT_EQ(batch.vertices[8].uv, Vec2(0.0f, 1.0f));
    // The sprite's rectangle counts from the bottom, uv from the top: u = 2 / 4 = 0.5 and v = 1 -
    // 1 / 4 = 0.75.
    EXPECT_EQ(batch.vertices[10].uv, Vec2(0.5f, 0.75f));
}

TEST(RawImages, DrawNothingAndSaySoWhenTheirTextureIsMissing) {
    UiHarness ui;
    ui.load(canvasScene(
        widget("Map", {0, 0, 100, 100}, R"({ "type": "RawImage", "texture": "minimap" })")));
    // No lookup is set here, so the name finds nothing, and the widget is left out instead of
    // being drawn as a plain quad.
    ui.frame();
    ui.frame();
    EXPECT_TRUE(ui.ui().overlay().vertices.empty());
    EXPECT_TRUE(ui.engine().engine().log().contains(
        "RawImage on Canvas/Map: no texture named 'minimap' yet, nothing drawn"));
}

} // namespace
} // namespace ah::test
