/*
 * Renders a small room whose light was baked beforehand and measures the picture at chosen points.
 * room() writes the scene, BakedRoom bakes it, saves scene and light into a temporary directory
 * and loads the result, and at() turns a point in the room into a brightness. The tests compare a
 * lit half with a shaded one, a flickering lamp with a steady one, a broken light file with an
 * intact one, and the two graphics contexts with each other. They need a display and are skipped
 * without one.
 */
#include "platform/render/Camera.h"
#include "platform/render/ImageFile.h"
#include "tests/platform/render/RenderFixture.h"
#include "tests/support/TempDir.h"
#include "tools/levelbake/SceneLight.h"

#include <fstream>

namespace ah::test {
namespace {

// A room 8 m deep, seen from its open end, cut along its length by a partition that stops
// 2 m short of the viewer: a lamp hangs over the left half, the right half has none. A prop
// stands in each half.
std::string room(float flicker, const std::string& extra = "") {
    // The shell of the room is marked isStatic, while the two props are not and so stand for
    // things that move. extra is pasted behind the last object and has to begin with a comma when
    // it is not empty.
    return R"({ "objects": [
  { "name": "World", "components": [ { "type": "SceneLighting", "ambientColor": [0.1, 0.1, 0.12],
      "fogColor": [0, 0, 0], "fogStart": 20, "fogEnd": 30 } ] },
  { "name": "Floor", "position": [0, -0.1, -4], "components": [ { "type": "MeshRenderer", "size": [6, 0.2, 9],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7] } } ] },
  { "name": "Ceiling", "position": [0, 3.1, -4], "components": [ { "type": "MeshRenderer", "size": [6, 0.2, 9],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7] } } ] },
  { "name": "Back", "position": [0, 1.5, -8.6], "components": [ { "type": "MeshRenderer", "size": [6, 3, 0.2],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7], "texture": "plaster" } } ] },
  { "name": "Left", "position": [-3.1, 1.5, -4], "components": [ { "type": "MeshRenderer", "size": [0.2, 3, 9],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7], "texture": "plaster" } } ] },
  { "name": "Right", "position": [3.1, 1.5, -4], "components": [ { "type": "MeshRenderer", "size": [0.2, 3, 9],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7], "texture": "plaster" } } ] },
  { "name": "Partition", "position": [0, 1.5, -5.25], "components": [ { "type": "MeshRenderer", "size": [0.2, 3, 6.5],
      "isStatic": true, "material": { "color": [0.7, 0.7, 0.7] } } ] },
  { "name": "Lamp", "position": [-1.5, 2.9, -5], "components": [ { "type": "Light", "color": [1, 0.9, 0.8],
      "intensity": 3, "range": 8, "flicker": )" +
           std::to_string(flicker) + R"( } ] },
  { "name": "LitProp", "position": [-1.5, 0.3, -4], "components": [ { "type": "MeshRenderer", "size": [0.6, 0.6, 0.6],
      "material": { "color": [0.7, 0.7, 0.7] } } ] },
  { "name": "DarkProp", "position": [1.5, 0.3, -4], "components": [ { "type": "MeshRenderer", "size": [0.6, 0.6, 0.6],
      "material": { "color": [0.7, 0.7, 0.7] } } ] },
  { "name": "Eye", "tag": "MainCamera", "position": [0, 1.6, 1.5], "rotation": [-14, 0, 0],
    "components": [ { "type": "Camera", "backgroundColor": [0, 0, 0], "farClip": 30, "fieldOfView": 70 } ] })" +
           extra + R"(
] })";
}

// The room with its light baked by the level baker into a file beside it, loaded as a level.
class BakedRoom {
public:
    BakedRoom(RenderHarness& h, const std::string& text, bool breakTheLight = false) {
        nlohmann::json scene = nlohmann::json::parse(text);
        const BakedLight light = levelbake::bakeSceneLight(scene, "room.light", Vec3(0.0f));
        // Written after the bake, so that whatever the bake changes in the scene reaches the file.
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before it is loaded.
        std::ofstream(dir_ / "room.json") << scene.dump();
        if (breakTheLight) {
            // The text takes the place of the baked data, but the scene file is the same as in the
            // intact case.
            std::ofstream(dir_ / "room.light") << "not light";
        } else {
            EXPECT_EQ(writeBakedLight(dir_ / "room.light", light), "");
        }
        h.scenes().addSceneDirectory(dir_.path());
        // Loading has to succeed with a broken light file as well, since that must not cost the
        // player the level.
        EXPECT_EQ(h.scenes().loadNow("room"), "");
    }

private:
    // A member, so the directory exists for as long as the room does.
    TempDir dir_;
};

// The brightness around where a point of the room falls in the picture, as the eye sees it.
float at(RenderHarness& h, const Image& image, Vec3 world) {
    const Vec2 p = h.object("Eye").getComponent<Camera>()->worldToScreenPoint(world);
    float sum = 0.0f;
    // Averages 5 x 5 pixels, 25 in all, so that one pixel of texture or noise cannot decide a
    // test. The point has to lie in the Eye's view.
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            sum +=
                brightness(pixelAt(image, static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy));
        }
    }
    return sum / 25.0f;
}

// The lit and dark points mirror each other at x = -1.5 and 1.5, so the partition and the lamp
// make the difference. The props are 0.6 m cubes standing on the floor, which puts these points on
// their top faces.
const Vec3 kLitFloor{-1.5f, 0.0f, -5.5f};
const Vec3 kDarkFloor{1.5f, 0.0f, -5.5f};
const Vec3 kLitProp{-1.5f, 0.6f, -4.0f};
const Vec3 kDarkProp{1.5f, 0.6f, -4.0f};

// The parameter picks the graphics context: true asks for GLES.
class BakedScene : public ::testing::TestWithParam<bool> {};

TEST_P(BakedScene, ReadsInTheDarkFromItsLightMap) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(GetParam()));
    BakedRoom baked(h, room(0.0f));
    // Without this check the lamps could light the scene in place of the map, and the measurements
    // would say nothing about baking.
    ASSERT_TRUE(h.render().bakedLight());
    const Image& image = h.capture();
    // Saves the picture only when the variable is set. The context's name keeps the two runs from
    // overwriting each other.
    if (const char* dir = std::getenv("AH_SCREENSHOT_DIR")) {
        savePng(std::string(dir) + "/baked_room_" + contextName(GetParam()) + ".png", image);
    }
    EXPECT_GT(at(h, image, kLitFloor), 0.2f) << "the floor under the lamp is lit with no torch";
    EXPECT_LT(at(h, image, kDarkFloor), at(h, image, kLitFloor) * 0.5f)
        << "the partition shades the floor beyond it";
    EXPECT_GT(at(h, image, kDarkFloor), 0.015f) << "but it is not black";
    EXPECT_GT(at(h, image, kLitProp), at(h, image, kDarkProp) * 1.5f)
        << "what moves takes its light from the probes where it stands";
}

TEST_P(BakedScene, FlickersWhereItsFailingLampShines) {
    AH_SKIP_WITHOUT_DISPLAY();
    // The room's lamp, and a steady one beyond the partition.
    const std::string steadyLamp = R"(,
  { "name": "Steady", "position": [1.5, 2.9, -6], "components": [ { "type": "Light", "intensity": 2, "range": 3 } ] })";
    // The steady brightness comes from a harness of its own, closed before the flickering room is
    // opened, and serves as the scale for the limits below.
    float burning = 0.0f;
    {
        RenderHarness h(RenderHarness::window(GetParam()));
        BakedRoom baked(h, room(0.0f, steadyLamp));
        burning = at(h, h.capture(), kLitFloor);
    }
    RenderHarness h(RenderHarness::window(GetParam()));
    BakedRoom baked(h, room(1.0f, steadyLamp));
    ASSERT_TRUE(h.render().bakedLight());
    // The lows start at 1 and the highs at 0, so the first sample replaces them.
    float litLow = 1.0f;
    float litHigh = 0.0f;
    float beyondLow = 1.0f;
    float beyondHigh = 0.0f;
    // Takes 40 samples three frames apart, 120 frames in all, to catch the lamp both near its full
    // light and in a dip.
    for (int i = 0; i < 40; ++i) {
        h.frames(3);
        const Image& image = h.capture();
        litLow = std::min(litLow, at(h, image, kLitFloor));
        litHigh = std::max(litHigh, at(h, image, kLitFloor));
        beyondLow = std::min(beyondLow, at(h, image, kDarkFloor));
        beyondHigh = std::max(beyondHigh, at(h, image, kDarkFloor));
    }
    // With a steady brightness of 0.5, the lowest sample has to fall below 0.475 and the highest
    // has to lie between 0.45 and 0.51.
    EXPECT_LT(litLow, burning * 0.95f) << "the failing lamp's light wavers and drops";
    EXPECT_LT(litHigh, burning * 1.02f) << "but never beyond what it gives burning steadily";
    EXPECT_GT(litHigh, burning * 0.9f) << "and most of the time near it";
    EXPECT_GT(beyondLow, 0.02f) << "the steady lamp lights its corner";
    // The flicker may scale only its own lamp's share of the baked light. If it scaled the whole
    // map, this corner would waver too.
    EXPECT_LT(beyondHigh - beyondLow, 0.005f) << "and keeps it lit";
}

INSTANTIATE_TEST_SUITE_P(Contexts, BakedScene, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(contextName(info.param)); });

TEST(BakedScenes, WithABrokenLightFileAreLitByTheirLampsInstead) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(false));
    BakedRoom baked(h, room(0.0f), true);
    EXPECT_FALSE(h.render().bakedLight());
    bool told = false;
    for (const LogLine& line : h.engine().log().lines()) {
        // Both pieces have to stand in the same log line, so two separate messages do not count.
        told = told || (line.text.find("room.light") != std::string::npos &&
                        line.text.find("its lamps light the scene instead") != std::string::npos);
    }
    EXPECT_TRUE(told) << "one line says what is wrong and what happens instead";
    const Image& image = h.capture();
    EXPECT_GT(at(h, image, kLitFloor), 0.1f) << "the lamp lights the floor per pixel";
}

TEST(BakedScenes, DrawTheSamePictureOnBothContexts) {
    AH_SKIP_WITHOUT_DISPLAY();
    auto draw = [](bool gles) {
        RenderHarness h(RenderHarness::window(gles));
        BakedRoom baked(h, room(0.0f, R"(,
  { "name": "Torch", "position": [0, 1.6, 1.5], "rotation": [-14, 0, 0],
    "components": [ { "type": "Light", "kind": "Spot", "intensity": 8, "range": 12, "spotAngle": 40 } ] })"));
        h.frames(2);
        // Returned by value, because the harness goes away when the lambda ends.
        return h.capture();
    };
    const Image core = draw(false);
    const Image es = draw(true);
    // Stops the test on a mismatch, since the loop uses one index for both pictures.
    ASSERT_EQ(core.pixels.size(), es.pixels.size());
    long total = 0;
    int worst = 0;
    for (std::size_t i = 0; i < core.pixels.size(); i += 4) {
        // Pixels are four bytes apart and only the first three are compared, leaving out alpha.
        for (int k = 0; k < 3; ++k) {
            const int d = std::abs(core.pixels[i + k] - es.pixels[i + k]);
            total += d;
            worst = std::max(worst, d);
        }
    }
    // The divisor is the number of values compared: 100 pixels give 300, so their differences have
    // to add up to less than 300. The limit on the worst value catches a small patch that the
    // average would hide.
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(core.pixels.size() / 4 * 3), 1.0);
    EXPECT_LE(worst, 12);
}

} // namespace
} // namespace ah::test
