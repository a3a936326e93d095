/*
 * Checks the conversion between screen pixels and world rays, and the search for the main camera,
 * without opening a window. Scenes are assembled from JSON fragments, loaded into a headless
 * harness, and the camera found by Camera::main is then asked for rays. The numbers rest on the
 * virtual screen of 1280 x 720 pixels with its origin at the bottom left. One test uses a bare
 * engine to show that a camera works with no render system at all.
 */
#include "tests/platform/render/RenderFixture.h"

namespace ah::test {
namespace {

// Default settings mean no window, so the tests built on them run on machines without a display
// and need no skip.
RenderSettings headless() {
    return RenderSettings{};
}

// The camera text is pasted straight after the type field, so it must be empty or begin with a
// comma.
struct RayCase {
    const char* what;
    std::string camera; // the Camera component's extra fields
    Vec3 position;
    Vec3 rotation; // degrees
    // GoogleTest finds this by argument lookup and prints the case's name in a failure instead of
    // its raw bytes.
    friend void PrintTo(const RayCase& c, std::ostream* os) { *os << c.what; }
};

class RayThroughTheCentre : public ::testing::TestWithParam<RayCase> {};

TEST_P(RayThroughTheCentre, RunsAlongTheCameraForward) {
    RenderHarness h(headless());
    const RayCase& c = GetParam();
    auto v3 = [](Vec3 v) {
        return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
               "]";
    };
    h.loadScene("ray", R"({ "objects": [ { "name": "Eye", "tag": "MainCamera", "position": )" +
                           v3(c.position) + R"(, "rotation": )" + v3(c.rotation) +
                           R"(, "components": [ { "type": "Camera")" + c.camera + " } ] } ] }");
    Camera* camera = Camera::main(h.engine());
    ASSERT_NE(camera, nullptr);
    const Vec2 screen = h.render().screenSize();
    ASSERT_EQ(screen, Vec2(1280, 720)) << "a headless run has the virtual screen";
    // The centre is taken from the camera's own rectangle, not from the screen. For the viewport
    // [0.75, 0.75, 0.25, 0.25] the rectangle starts at (960, 540) and measures 320 x 180, so the
    // ray goes through (1120, 630).
    const Rect r = camera->pixelRect();
    const Ray ray = camera->screenPointToRay(Vec2(r.x + r.width / 2, r.y + r.height / 2));
    const Vec3 forward = camera->transform().forward();
    // A dot product of 1 proves the same direction only for unit vectors, because a longer vector
    // at an angle could reach 1 as well. The length is therefore checked on its own.
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-4f);
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // The ray starts on the near plane, straight ahead of the camera.
    EXPECT_NEAR(glm::distance(ray.origin, c.position + forward * camera->nearClip), 0.0f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RayThroughTheCentre,
    ::testing::Values(RayCase{"looking ahead", "", {0, 1.6f, 0}, {0, 0, 0}},
                      RayCase{"turned and tilted", "", {3, 1.6f, -2}, {-20, 35, 0}},
                      RayCase{"rolled, wide", R"(, "fieldOfView": 100)", {0, 0, 0}, {10, -170, 25}},
                      RayCase{"orthographic from above",
                              R"(, "orthographic": true, "orthographicSize": 12)",
                              {5, 30, 5},
                              {-90, 0, 0}},
                      RayCase{"in a corner viewport",
                              R"(, "viewport": [0.75, 0.75, 0.25, 0.25])",
                              {1, 2, 3},
                              {0, 90, 0}}));

TEST(CameraRays, OffCentrePointsLeanTheWayOfThePoint) {
    RenderHarness h(headless());
    h.loadScene("lean", R"({ "objects": [ { "name": "Eye", "tag": "MainCamera",
        "components": [ { "type": "Camera", "fieldOfView": 90 } ] } ] })");
    Camera* camera = Camera::main(h.engine());
    // Right edge, middle height: 45 degrees up the half height, wider by the aspect.
    const Ray right = camera->screenPointToRay(Vec2(1280, 360));
    // The field of view is vertical. At 90 degrees the half height is 1 at distance 1 and the half
    // width 1280 / 720 = 1.78, which gives x = 1.78 / 2.04 = 0.87. A horizontal angle of 90
    // degrees would give 0.71 and fail.
    EXPECT_GT(right.direction.x, 0.8f);
    EXPECT_NEAR(right.direction.y, 0.0f, 1e-4f);
    const Ray top = camera->screenPointToRay(Vec2(640, 720));
    // The camera looks along negative z, so z is negated to measure the angle up from its forward
    // direction.
    EXPECT_NEAR(glm::degrees(std::atan2(top.direction.y, -top.direction.z)), 45.0f, 0.01f);
    const Ray bottomLeft = camera->screenPointToRay(Vec2(0, 0));
    EXPECT_LT(bottomLeft.direction.x, 0.0f) << "pixels start at the bottom left";
    EXPECT_LT(bottomLeft.direction.y, 0.0f);
}

TEST(CameraRays, WorldToScreenPointUndoesScreenPointToRay) {
    RenderHarness h(headless());
    h.loadScene("inverse",
                R"({ "objects": [ { "name": "Eye", "tag": "MainCamera", "position": [2, 1, 4],
        "rotation": [-10, 30, 0], "components": [ { "type": "Camera" } ] } ] })");
    Camera* camera = Camera::main(h.engine());
    for (Vec2 pixel : {Vec2(100, 50), Vec2(640, 360), Vec2(1200, 700)}) {
        const Ray ray = camera->screenPointToRay(pixel);
        // Every point along the ray must project to the pixel it came from, so the distance of 7.5
        // is a free choice. The camera is moved and turned so that a mistake in its transform
        // shows up too.
        const Vec2 back = camera->worldToScreenPoint(ray.at(7.5f));
        EXPECT_NEAR(back.x, pixel.x, 0.05f);
        EXPECT_NEAR(back.y, pixel.y, 0.05f);
    }
}

TEST(CameraRays, WorkWithoutARenderSystemOnTheVirtualScreen) {
    EngineHarness h;
    // The scene names a Camera component, so its type must be registered before the scene is
    // loaded.
    registerRenderComponents(h.engine().registry());
    h.loadScene(
        "bare",
        R"({ "objects": [ { "name": "Eye", "tag": "MainCamera", "components": [ { "type": "Camera" } ] } ] })");
    Camera* camera = Camera::main(h.engine());
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->targetPixelSize(), Vec2(1280, 720));
    // The camera has no rotation, so the ray through the middle of the virtual screen is the
    // world's forward direction.
    EXPECT_NEAR(glm::dot(camera->screenPointToRay(Vec2(640, 360)).direction, kForward), 1.0f,
                1e-5f);
}

// The objects text holds one or more JSON objects separated by commas, which the test wraps in the
// scene's list.
struct MainCase {
    const char* what;
    const char* objects;
    const char* expected; // name of the main camera's object, or "" for none
    friend void PrintTo(const MainCase& c, std::ostream* os) { *os << c.what; }
};

class MainCamera : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainCamera, IsTheFirstEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    RenderHarness h(headless());
    h.loadScene("main", std::string(R"({ "objects": [ )") + GetParam().objects + " ] }");
    Camera* camera = Camera::main(h.engine());
    // The text is turned into a string because comparing the char pointers would compare
    // addresses, not contents.
    if (std::string(GetParam().expected).empty()) {
        EXPECT_EQ(camera, nullptr);
    } else {
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(camera->object().name(), GetParam().expected);
    }
}

// Where two objects are tagged, the unusable one comes first, so a search that stopped at the
// first tag would not arrive at B. In the child case A itself is active, which shows that the
// state of its parents counts.
INSTANTIATE_TEST_SUITE_P(
    Table, MainCamera,
    ::testing::Values(
        MainCase{"none tagged", R"({ "name": "A", "components": [ { "type": "Camera" } ] })", ""},
        MainCase{"the tagged one", R"({ "name": "A", "components": [ { "type": "Camera" } ] },
                 { "name": "B", "tag": "MainCamera", "components": [ { "type": "Camera" } ] })",
                 "B"},
        MainCase{"a disabled camera is passed over", R"({ "name": "A", "tag": "MainCamera",
                 "components": [ { "type": "Camera", "enabled": false } ] },
                 { "name": "B", "tag": "MainCamera", "components": [ { "type": "Camera" } ] })",
                 "B"},
        MainCase{"an inactive object is passed over",
                 R"({ "name": "A", "tag": "MainCamera", "active": false,
                 "components": [ { "type": "Camera" } ] },
                 { "name": "B", "tag": "MainCamera", "components": [ { "type": "Camera" } ] })",
                 "B"},
        MainCase{"a child under an inactive parent",
                 R"({ "name": "P", "active": false, "children": [
                 { "name": "A", "tag": "MainCamera", "components": [ { "type": "Camera" } ] } ] })",
                 ""},
        MainCase{"tagged without a camera", R"({ "name": "A", "tag": "MainCamera" })", ""}));

} // namespace
} // namespace ah::test
