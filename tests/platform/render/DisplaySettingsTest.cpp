/*
 * Changes brightness, render scale, full screen and vsync on a running renderer and checks both
 * the stored value and, where it can be seen, the picture. The windowed tests run on each context
 * and compare the centre pixel of an evenly lit wall before and after a change. A last test sets
 * the same values without a window.
 */
#include "tests/platform/render/RenderFixture.h"

namespace ah::test {
namespace {

// A grey wall filling the view under a soft ambient light.
const char* const kWall = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0.5, 0.5, 0.5], "ambientIntensity": 0.6 } ] },
  { "name": "Eye", "components": [ { "type": "Camera", "backgroundColor": [0, 0, 0], "fog": false } ] },
  { "name": "Wall", "position": [0, 0, -3], "components": [ { "type": "MeshRenderer", "size": [20, 20, 1],
      "material": { "color": [0.5, 0.5, 0.5] } } ] } ] })";

class DisplaySettings : public ::testing::TestWithParam<bool> {};

TEST_P(DisplaySettings, BrightnessScalesTheSceneAsItWasLit) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("wall", kWall);
    // Each capture is reduced to one number before the next setting is made, so the three readings
    // do not depend on each other.
    const float normal = brightness(pixelAt(h.capture(), 160, 90));
    h.render().setBrightness(1.6f);
    const float brighter = brightness(pixelAt(h.capture(), 160, 90));
    h.render().setBrightness(0.6f);
    const float darker = brightness(pixelAt(h.capture(), 160, 90));
    EXPECT_GT(normal, 0.05f);
    // The pixel need not follow the factor in proportion, so only a clear change is asked for: a
    // normal value of 0.40 must rise above 0.46 and later fall below 0.34.
    EXPECT_GT(brighter, normal * 1.15f);
    EXPECT_LT(darker, normal * 0.85f);
    h.render().setBrightness(0.0f);
    // The refused call leaves the previous factor of 0.6 in place; it does not go back to 1.
    EXPECT_FLOAT_EQ(h.render().brightness(), 0.6f) << "a factor of nothing is refused";
}

TEST_P(DisplaySettings, RenderScaleAndFullScreenChangeWhileRunning) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    h.loadScene("wall", kWall);
    const float full = brightness(pixelAt(h.capture(), 160, 90));
    h.render().setRenderScale(0.5f);
    EXPECT_FLOAT_EQ(h.render().renderScale(), 0.5f);
    const Image& half = h.capture();
    EXPECT_EQ(half.width, 320) << "the smaller picture is stretched to the window";
    EXPECT_NEAR(brightness(pixelAt(half, 160, 90)), full, 0.02f);
    h.render().setRenderScale(7.0f);
    // A scale above 1 is clamped to 1, not refused, otherwise the earlier 0.5 would still be
    // there.
    EXPECT_FLOAT_EQ(h.render().renderScale(), 1.0f);

    ASSERT_FALSE(h.render().fullscreen());
    h.render().setFullscreen(true);
    h.frames(2);
    EXPECT_TRUE(h.render().fullscreen());
    h.render().setFullscreen(false);
    h.frames(2);
    EXPECT_FALSE(h.render().fullscreen());
    h.render().setVsync(true);
    EXPECT_TRUE(h.render().vsync());
}

INSTANTIATE_TEST_SUITE_P(Contexts, DisplaySettings, ::testing::Bool(),
                         [](const auto& info) { return std::string(contextName(info.param)); });

// No frame is run here, so the getters must return what was set without waiting for a window to
// take it up.
TEST(DisplaySettingsHeadless, AreRememberedWithoutAWindow) {
    RenderHarness h(RenderSettings{});
    h.render().setFullscreen(true);
    h.render().setVsync(false);
    h.render().setRenderScale(0.75f);
    h.render().setBrightness(1.25f);
    EXPECT_TRUE(h.render().fullscreen());
    EXPECT_FALSE(h.render().vsync());
    EXPECT_FLOAT_EQ(h.render().renderScale(), 0.75f);
    EXPECT_FLOAT_EQ(h.render().brightness(), 1.25f);
}

} // namespace
} // namespace ah::test
