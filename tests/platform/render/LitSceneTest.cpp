/*
 * Draws a small lit and fogged scene in a real window, once for each graphics context, and judges
 * the picture by the brightness of three pixels. The scene text goes through RenderHarness, which
 * returns the captured frame; pixelAt and brightness then reduce it to numbers that can be
 * compared.
 */
#include "platform/render/ImageFile.h"
#include "tests/platform/render/RenderFixture.h"

namespace ah::test {
namespace {

// A white box under a lamp in a dark room, with fog closing in beyond it.
const char* const kLitBox = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0.04, 0.04, 0.05],
      "fogColor": [0.05, 0.05, 0.07], "fogStart": 3, "fogEnd": 12 } ] },
  { "name": "Eye", "tag": "MainCamera", "position": [0, 1, 0],
    "components": [ { "type": "Camera", "backgroundColor": [0.05, 0.05, 0.07], "farClip": 40 } ] },
  { "name": "Box", "position": [0, 1, -4], "rotation": [0, 30, 0],
    "components": [ { "type": "MeshRenderer", "shape": "Box", "size": [1.4, 1.4, 1.4],
                      "material": { "color": [0.9, 0.9, 0.9], "texture": "plaster" } } ] },
  { "name": "Floor", "position": [0, 0, -10],
    "components": [ { "type": "MeshRenderer", "shape": "Plane", "size": [12, 1, 24], "isStatic": true,
                      "material": { "color": [0.6, 0.6, 0.6], "texture": "linoleum", "tiling": [0.5, 0.5] } } ] },
  { "name": "Lamp", "position": [0.5, 2.6, -2.5],
    "components": [ { "type": "Light", "kind": "Point", "intensity": 6, "range": 7, "color": [1, 0.85, 0.6] } ] }
] })";

// The parameter is handed to RenderHarness::window: true asks for OpenGL ES, false for desktop
// OpenGL.
class LitScene : public ::testing::TestWithParam<bool> {};

TEST_P(LitScene, ALitBoxReadsBrighterThanTheFogAtTheEdges) {
    // Has to come before the harness, whose constructor records a failure when no window opens.
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("lit", kLitBox);
    const Image& image = h.capture();
    // The pixel positions below suppose a picture of 320 x 180.
    ASSERT_EQ(image.width, 320);
    // Eye and box share x 0 and height 1, so the box covers the middle of the picture.
    const float box = brightness(pixelAt(image, 160, 95));
    const float topLeft = brightness(pixelAt(image, 2, 177));
    const float topRight = brightness(pixelAt(image, 317, 177));
    EXPECT_GT(box, 0.35f) << "the lamp lights the box";
    EXPECT_GT(box, topLeft * 4.0f);
    EXPECT_GT(box, topRight * 4.0f);
    // The fog colour has a brightness of about 0.051 by the same formula, which leaves room below
    // 0.1.
    EXPECT_LT(topLeft, 0.1f) << "the far corners sink into the fog";
    // Pictures are kept only on request; the context name stops the second run from overwriting
    // the first.
    if (const char* dir = std::getenv("AH_SCREENSHOT_DIR")) {
        savePng(std::string(dir) + "/lit_" + contextName(GetParam()) + ".png", image);
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, LitScene, ::testing::Bool(),
                         [](const auto& info) { return std::string(contextName(info.param)); });

} // namespace
} // namespace ah::test
