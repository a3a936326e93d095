/*
 * Draws small scenes with more than one camera in a real window and checks single pixels of the
 * result. Each test builds a harness for the context given by its parameter, loads scene text,
 * runs frames and then reads back the screen or a render target. The scenes use flat clear colours
 * and an emissive panel, so the expected pixel values can be worked out by hand. The tests are
 * skipped where there is no display.
 */
#include "platform/render/Texture.h"
#include "tests/platform/render/RenderFixture.h"

namespace ah::test {
namespace {

struct ContextCase {
    bool gles;
};

// The parameter picks the context: true opens an OpenGL ES window, false an OpenGL core one.
class Cameras : public ::testing::TestWithParam<bool> {};

// Two cameras that only clear: red over the whole screen and blue over its right half.
std::string twoCameras(float redDepth, float blueDepth) {
    // The depths are pasted in as decimal text, so 1 becomes 1.000000, which is still a valid JSON
    // number.
    return R"({ "objects": [
      { "name": "Red", "components": [ { "type": "Camera", "depth": )" +
           std::to_string(redDepth) +
           R"(, "backgroundColor": [1, 0, 0] } ] },
      { "name": "Blue", "components": [ { "type": "Camera", "depth": )" +
           std::to_string(blueDepth) +
           R"(, "backgroundColor": [0, 0, 1], "viewport": [0.5, 0, 0.5, 1] } ] } ] })";
}

TEST_P(Cameras, DrawInRisingDepth) {
    AH_SKIP_WITHOUT_DISPLAY();
    struct Case {
        float red, blue;
        Vec3 left, right;
    };
    // On the 320 pixel wide screen the halves meet at x = 160, so the samples at 40 and 280 lie
    // well inside each. With depths 0 and 1 blue clears last and keeps its half; with 2 and 1 red
    // clears last and covers both. The camera count stays 2 even when one picture is hidden.
    for (const Case& c : {Case{0, 1, {1, 0, 0}, {0, 0, 1}}, Case{2, 1, {1, 0, 0}, {1, 0, 0}}}) {
        RenderHarness h(RenderHarness::window(GetParam()));
        h.loadScene("order", twoCameras(c.red, c.blue));
        const Image& image = h.capture();
        EXPECT_NEAR(glm::distance(pixelAt(image, 40, 90), c.left), 0.0f, 0.02f)
            << "red depth " << c.red << ", blue depth " << c.blue;
        EXPECT_NEAR(glm::distance(pixelAt(image, 280, 90), c.right), 0.0f, 0.02f)
            << "red depth " << c.red << ", blue depth " << c.blue;
        EXPECT_EQ(h.render().stats().cameras, 2);
    }
}

TEST_P(Cameras, ADisabledCameraDrawsNothing) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("disabled", twoCameras(0, 1));
    // With depths 0 and 1 blue would win the right half, so red at x = 280 shows that the disabled
    // camera did not even clear its viewport.
    h.object("Blue").getComponent<Camera>()->setEnabled(false);
    const Image& image = h.capture();
    EXPECT_NEAR(glm::distance(pixelAt(image, 280, 90), Vec3(1, 0, 0)), 0.0f, 0.02f);
    EXPECT_EQ(h.render().stats().cameras, 1);
}

// A camera that draws a lit green panel into a texture, and the overlay showing that texture
// in the screen's lower-left corner, as the minimap does.
const char* const kMinimap = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0, 0, 0], "fogStart": 100, "fogEnd": 200 } ] },
  { "name": "Screen", "components": [ { "type": "Camera", "backgroundColor": [0, 0, 0] } ] },
  { "name": "Map", "position": [0, 10, 0], "rotation": [-90, 0, 0],
    "components": [ { "type": "Camera", "depth": -1, "orthographic": true, "orthographicSize": 4,
                      "targetTexture": "Minimap", "targetSize": [64, 64], "backgroundColor": [0.2, 0.2, 0.8] } ] },
  { "name": "Panel", "position": [0, 0, 0], "layer": 3,
    "components": [ { "type": "MeshRenderer", "shape": "Plane", "size": [4, 1, 4],
                      "material": { "color": [0, 0, 0], "emission": [0.1, 0.8, 0.1] } } ] }
] })";

TEST_P(Cameras, ARenderTargetCameraFillsItsTextureAndTheOverlayShowsIt) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("minimap", kMinimap);
    OverlayBatch overlay;
    const Texture* map = nullptr;
    // The texture is looked up again on each call, and an empty batch is returned while it does
    // not exist. The lambda hands out a pointer to a local of the test, so the batch stays alive
    // after the call returns.
    h.render().setOverlaySource([&]() -> const OverlayBatch* {
        map = h.render().textures().find("Minimap");
        overlay.clear();
        if (map != nullptr) {
            // A 100 x 100 quad at the bottom left, uv (0, 0) at the picture's top left.
            overlay.vertices = {{{0, 0}, {0, 1}, Vec4(1)},
                                {{100, 0}, {1, 1}, Vec4(1)},
                                {{100, 100}, {1, 0}, Vec4(1)},
                                {{0, 100}, {0, 0}, Vec4(1)}};
            overlay.indices = {0, 1, 2, 0, 2, 3};
            overlay.draws = {{map, 0, 6, false}};
        }
        return &overlay;
    });
    h.frames(1);
    const Image& screen = h.capture();
    // Stops the test here if no overlay call found the texture, since the pointer is dereferenced
    // below.
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isRenderTarget());
    const Image target = h.render().readTexture(*map);
    ASSERT_EQ(target.width, 64);
    // Ambient light and the panel's base colour are black, so only the emission counts. It goes
    // from sRGB to linear and through the display step, unlike the camera's background, which is
    // compared with its written value directly.
    const Vec3 expected = displayColor(srgbToLinear(Vec3(0.1f, 0.8f, 0.1f)), 1.0f);
    EXPECT_NEAR(glm::distance(pixelAt(target, 32, 32), expected), 0.0f, 0.03f)
        << "the panel fills the middle of the map";
    EXPECT_NEAR(glm::distance(pixelAt(target, 1, 1), Vec3(0.2f, 0.2f, 0.8f)), 0.0f, 0.03f)
        << "the map's background beyond the panel";
    // Rows count from the bottom, so (50, 50) is the middle of the quad and uv (0.5, 0.5). The
    // point (3, 97) is close to its top left, uv (0.03, 0.03), where the map shows only
    // background.
    EXPECT_NEAR(glm::distance(pixelAt(screen, 50, 50), expected), 0.0f, 0.04f)
        << "the overlay shows the map on screen";
    EXPECT_NEAR(glm::distance(pixelAt(screen, 3, 97), Vec3(0.2f, 0.2f, 0.8f)), 0.0f, 0.04f);
    EXPECT_LT(brightness(pixelAt(screen, 200, 100)), 0.02f) << "the rest of the screen is black";
}

TEST_P(Cameras, ACullingMaskLeavesOutOtherLayers) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.scenes().addSceneText("masked", std::string(kMinimap));
    ASSERT_EQ(h.scenes().loadNow("masked"), "");
    Camera* map = h.object("Map").getComponent<Camera>();
    // The mask is set before the frames below are run. The camera still clears its texture, so the
    // middle texel must hold the background instead of the panel's green.
    map->cullingMask = LayerMask::only(0); // the panel is on layer 3
    h.frames(2);
    const Image target = h.render().readTexture(*h.render().textures().find("Minimap"));
    EXPECT_NEAR(glm::distance(pixelAt(target, 32, 32), Vec3(0.2f, 0.2f, 0.8f)), 0.0f, 0.03f);
}

// GoogleTest needs a distinct name without spaces for each parameter, so the context's name takes
// the place of the index.
INSTANTIATE_TEST_SUITE_P(Contexts, Cameras, ::testing::Bool(),
                         [](const auto& info) { return std::string(contextName(info.param)); });

} // namespace
} // namespace ah::test
