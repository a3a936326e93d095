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

class LitScene : public ::testing::TestWithParam<bool> {};

TEST_P(LitScene, ALitBoxReadsBrighterThanTheFogAtTheEdges) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("lit", kLitBox);
    const Image& image = h.capture();
    ASSERT_EQ(image.width, 320);
    const float box = brightness(pixelAt(image, 160, 95));
    const float topLeft = brightness(pixelAt(image, 2, 177));
    const float topRight = brightness(pixelAt(image, 317, 177));
    EXPECT_GT(box, 0.35f) << "the lamp lights the box";
    EXPECT_GT(box, topLeft * 4.0f);
    EXPECT_GT(box, topRight * 4.0f);
    EXPECT_LT(topLeft, 0.1f) << "the far corners sink into the fog";
    if (const char* dir = std::getenv("AH_SCREENSHOT_DIR")) {
        savePng(std::string(dir) + "/lit_" + contextName(GetParam()) + ".png", image);
    }
}

TEST_P(LitScene, FogSwallowsTheFarAwayUnlessTheCameraTurnsItOff) {
    AH_SKIP_WITHOUT_DISPLAY();
    for (bool fog : {true, false}) {
        RenderHarness h(RenderHarness::window(GetParam()));
        h.loadScene("far", std::string(R"({ "objects": [
          { "name": "Lighting", "components": [ { "type": "SceneLighting", "fogColor": [0.1, 0.1, 0.1], "fogStart": 2, "fogEnd": 10 } ] },
          { "name": "Eye", "components": [ { "type": "Camera", "backgroundColor": [0.1, 0.1, 0.1], "fog": )") +
                               (fog ? "true" : "false") + R"( } ] },
          { "name": "Sign", "position": [0, 0, -30], "components": [ { "type": "MeshRenderer", "size": [20, 20, 1],
              "material": { "color": [0, 0, 0], "emission": [1, 1, 1] } } ] } ] })");
        const Image& image = h.capture();
        const float middle = brightness(pixelAt(image, 160, 90));
        if (fog) {
            EXPECT_NEAR(middle, 0.1f, 0.02f) << "only the fog's colour, 30 m off";
            EXPECT_EQ(h.render().stats().drawCalls, 0) << "what the fog hides is not drawn";
        } else {
            EXPECT_GT(middle, 0.7f) << "without fog the sign shows";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Contexts, LitScene, ::testing::Bool(),
                         [](const auto& info) { return std::string(contextName(info.param)); });

} // namespace
} // namespace ah::test
