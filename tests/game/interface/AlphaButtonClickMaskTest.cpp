/*
 * Checks that a masked image button takes taps where its picture is opaque enough and lets the
 * others through to a plain button lying exactly behind it. SetUp loads the scene and attaches a
 * counter to each button; show then hands the masked image a picture and steps the first frame,
 * and tap sends a press and a release. The outcome is read from the two counters and from the
 * error lines in the engine's log. Pictures are made in memory from a function of x and y, so a
 * test knows the alpha under each tap.
 */
#include "game/interface/AlphaButtonClickMask.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiRect.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {

using ah::Vec2;
using ah::test::GameHarness;

// A masked image button over a plain one, both 100 x 100 pixels with their lower-left
// corner at (100, 100): a tap the mask refuses reaches the button behind.
const char* kScene = R"({ "objects": [
  { "name": "Checks", "components": [ { "type": "EventSystemChecker" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas", "scaleMode": "constant" } ], "children": [
    { "name": "Behind", "components": [
        { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "anchoredPosition": [100, 100], "size": [100, 100] },
        { "type": "Image" }, { "type": "Button" } ] },
    { "name": "Masked", "components": [
        { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
          "anchoredPosition": [100, 100], "size": [100, 100] },
        { "type": "Image" }, { "type": "Button" }, { "type": "AlphaButtonClickMask" } ] } ] } ] })";

// A w x h picture whose alpha is alpha(x, y), rows from the top.
template <class Fn>
std::shared_ptr<ah::Texture> picture(int w, int h, Fn alpha, bool readable = true) {
    ah::Image image;
    image.width = w;
    image.height = h;
    image.readable = readable;
    // White and opaque throughout before the loop sets the alpha. The cast comes first so that the
    // product is computed as size_t rather than int.
    image.pixels.assign(static_cast<std::size_t>(w) * h * 4, 255);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Byte 3 of the four in a pixel is the alpha. The cast keeps the low eight bits, so
            // alpha(x, y) should stay within 0 to 255.
            image.at(x, y)[3] = static_cast<std::uint8_t>(alpha(x, y));
        }
    }
    return std::make_shared<ah::Texture>("picture", std::move(image));
}

class AlphaMask : public ::testing::Test {
protected:
    // Steps no frame, so that show can set the picture before the scene's first one. A test that
    // never calls show has an image without a picture.
    void SetUp() override {
        game.loadScene("mask", kScene);
        game.component<ah::Button>("Canvas/Behind").addListener([this] { ++behind; });
        game.component<ah::Button>("Canvas/Masked").addListener([this] { ++masked; });
    }
    // Gives the masked image its picture and lets the scene start.
    void show(std::shared_ptr<const ah::Texture> texture, ah::Rect spriteRect) {
        ah::Sprite s;
        s.texture = std::move(texture);
        s.rect = spriteRect;
        game.component<ah::UiImage>("Canvas/Masked").setSprite(s);
        game.frames(1);
    }
    // Holds the pointer down for one frame and steps two after lifting it; the counters are read
    // after that.
    void tap(Vec2 at) {
        game.input().setPointer(7, at, true);
        game.frames(1);
        game.input().liftPointer(7);
        game.frames(2);
    }
    // Gathers errors from the whole log of the test, in the order they were written, so a message
    // logged twice appears twice.
    std::vector<std::string> errors() {
        std::vector<std::string> out;
        for (const ah::LogLine& line : game.engine().log().lines()) {
            if (line.level == ah::LogLevel::Error) {
                out.push_back(line.text);
            }
        }
        return out;
    }
    GameHarness game;
    int behind = 0;
    int masked = 0;
};

TEST_F(AlphaMask, CountsAlphaAboveOneTenthAsAHit) {
    // One tenth of 255 is 25.5, so 25 is the highest alpha that is refused and 26 the lowest that
    // counts.
    for (const auto& [a, hit] : {std::pair{25, false}, {26, true}, {0, false}, {255, true}}) {
        const int alpha = a; // clang 14 cannot capture a structured binding in a lambda
        SCOPED_TRACE(alpha);
        show(picture(4, 4, [a = alpha](int, int) { return a; }), {0, 0, 4, 4});
        // The counters run on through all four rounds in the same scene, so each round compares
        // the difference rather than the total.
        const int maskedBefore = masked;
        const int behindBefore = behind;
        tap({150, 150});
        EXPECT_EQ(masked - maskedBefore, hit ? 1 : 0);
        EXPECT_EQ(behind - behindBefore, hit ? 0 : 1) << "a refused tap passes through";
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(AlphaMask, SamplesAnAtlasSpriteInsideItsOwnRectangle) {
    // An 8 x 4 atlas: the left sprite is clear, the right one opaque.
    show(picture(8, 4, [](int x, int) { return x >= 4 ? 255 : 0; }), {4, 0, 4, 4});
    // The tap is 5 pixels into a 100 pixel image, which is 0.2 of a pixel into a sprite 4 wide.
    // With the sprite's offset of 4 that is column 4, opaque; without the offset it would be
    // column 0, clear.
    tap({105, 105});
    EXPECT_EQ(masked, 1) << "the lower-left corner of the sprite, not of the texture";
    show(picture(8, 4, [](int x, int) { return x < 4 ? 255 : 0; }), {4, 0, 4, 4});
    // 95 percent across gives column 7, which is clear in the new picture. A mask that left out
    // the offset would read column 3, and one that still used the first picture would find column
    // 7 opaque; either would take the tap.
    tap({195, 195});
    EXPECT_EQ(behind, 1);
}

TEST_F(AlphaMask, MapsACentrePivotToTheSpritesCentre) {
    auto& rect = game.component<ah::UiRect>("Canvas/Masked");
    rect.setPivot({0.5f, 0.5f});
    rect.setAnchoredPosition({150, 150}); // the same place, now given by its centre
    // Only the middle 2 x 2 of a 6 x 6 picture is opaque.
    show(picture(6, 6, [](int x, int y) { return x >= 2 && x < 4 && y >= 2 && y < 4 ? 255 : 0; }),
         {0, 0, 6, 6});
    // Halfway across six columns is column 3, inside the opaque middle. With a centre pivot this
    // point is local (0, 0), so a mask that took local coordinates as starting at the corner would
    // read a clear pixel.
    tap({150, 150});
    EXPECT_EQ(masked, 1);
    // Ten percent across is column 0, outside the middle: the first counter stays at 1 and the
    // button behind gets the tap.
    tap({110, 110});
    EXPECT_EQ(masked, 1);
    EXPECT_EQ(behind, 1);
}

TEST_F(AlphaMask, ATextureTheGameMayNotReadLogsTheReasonAndTheNeed) {
    show(picture(
             4, 4, [](int, int) { return 0; }, false),
         {0, 0, 4, 4});
    // The order matters: the reason from reading the texture comes first, then the script's own
    // line. The texts are compared letter by letter, spelling included.
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "texture 'picture' is not readable: it was loaded for drawing only",
                            "This script need an Image with a readbale Texture2D to work."}));
    // The picture is clear everywhere, so the hit can come from nothing but the fallback for
    // unreadable pictures.
    tap({150, 150});
    EXPECT_EQ(masked, 1) << "a picture that cannot be read counts as opaque";
}

TEST_F(AlphaMask, ARenderTargetCannotBeReadEither) {
    // Built from a name and a size, without an image, which makes it a render target.
    show(std::make_shared<ah::Texture>("minimap", 64, 64), {0, 0, 64, 64});
    const std::vector<std::string> lines = errors();
    // Fatal, because the checks below index both lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "texture 'minimap' is a render target: its pixels live on the graphics "
                        "card and cannot be read");
    EXPECT_EQ(lines[1], "This script need an Image with a readbale Texture2D to work.");
}

TEST_F(AlphaMask, AnImageWithoutAPictureLogsTheNeedOnce) {
    // No show here: the first frame runs with the image as the scene has it, without a sprite.
    game.frames(1);
    EXPECT_EQ(errors(), (std::vector<std::string>{
                            "This script need an Image with a readbale Texture2D to work."}));
    EXPECT_TRUE(game.object("Canvas/Masked").getComponent<AlphaButtonClickMask>())
        << "it stays in place";
}

} // namespace
} // namespace game
