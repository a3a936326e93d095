// The interface and the renderer agree on which way up a camera's picture is: a map of a
// red north and a green south shows red at the top of its image on screen.
#include "app/Runtime.h"
#include "platform/render/RenderSystem.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace app {
namespace {

// The two boxes tile the ground from -4 to 4 in x and z: North covers z from -4 to 0 and South
// from 0 to 4. MapCamera looks straight down on them and draws into the texture "orientation",
// which the RawImage shows by the same name. Base colours and ambient light are black, so the
// boxes' red and green come from emission alone.
const char* const kScene = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0, 0, 0], "fogStart": 100, "fogEnd": 200 } ] },
  { "name": "Screen", "components": [ { "type": "Camera", "backgroundColor": [0, 0, 0] } ] },
  { "name": "MapCamera", "position": [0, 10, 0], "rotation": [-90, 0, 0],
    "components": [ { "type": "Camera", "depth": -1, "orthographic": true, "orthographicSize": 4,
                      "targetTexture": "orientation", "targetSize": [64, 64], "fog": false } ] },
  { "name": "North", "position": [0, 0, -2],
    "components": [ { "type": "MeshRenderer", "shape": "Box", "size": [8, 0.1, 4],
                      "material": { "color": [0, 0, 0], "emission": [0.9, 0.05, 0.05] } } ] },
  { "name": "South", "position": [0, 0, 2],
    "components": [ { "type": "MeshRenderer", "shape": "Box", "size": [8, 0.1, 4],
                      "material": { "color": [0, 0, 0], "emission": [0.05, 0.9, 0.05] } } ] },
  { "name": "EventSystem", "components": [ { "type": "EventSystem" }, { "type": "PointerKeyboardModule" } ] },
  { "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [320, 180] } ],
    "children": [ { "name": "Map", "components": [
      { "type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
        "anchoredPosition": [0, 0], "size": [100, 100] },
      { "type": "RawImage", "texture": "orientation" } ] } ] }
] })";

TEST(MinimapOnScreen, ShowsTheMapsNorthAtTheTopOfItsImage) {
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY is treated like an unset one: the test is skipped, not failed, as it needs
    // a real window.
    if (display == nullptr || *display == '\0') {
        GTEST_SKIP() << "no display: run under xvfb-run";
    }
    Options o;
    // The window has the canvas's reference resolution and render scale 1, so one interface unit
    // is one screen pixel and the map fills the 100 by 100 pixels at the bottom left.
    o.width = 320;
    o.height = 180;
    o.renderScale = 1.0f;
    o.scene = "orientation";
    o.dataDir = std::filesystem::temp_directory_path() / "afterhours-minimap-test";
    Runtime runtime(o);
    runtime.engine().log().setEcho(false);
    // The scene text has to be registered before start(), which loads the scene named in the
    // options.
    runtime.engine().scenes().addSceneText("orientation", kScene);
    ASSERT_EQ(runtime.start(), "");
    auto& render = runtime.engine().system<ah::RenderSystem>();
    runtime.frame();
    // The capture is requested between frames and read only after the next frame has run.
    render.requestCapture();
    runtime.frame();
    const ah::Image& screen = *render.lastCapture();
    auto pixel = [&](int x, int yFromBottom) {
        // Image rows count from the top, the layout from the bottom. In a picture 180 high, 85
        // from the bottom is row 180 - 1 - 85 = 94.
        const std::uint8_t* p = screen.at(x, screen.height - 1 - yFromBottom);
        return ah::Vec3(p[0], p[1], p[2]) / 255.0f;
    };
    // Both samples sit on the middle column of the map, well inside the upper and lower halves
    // that meet at 50. An upside-down picture would swap the two colours and fail.
    const ah::Vec3 top = pixel(50, 85);
    const ah::Vec3 bottom = pixel(50, 15);
    EXPECT_GT(top.r, 0.5f) << "north (red) at the top";
    EXPECT_LT(top.g, 0.3f);
    EXPECT_GT(bottom.g, 0.5f) << "south (green) at the bottom";
    EXPECT_LT(bottom.r, 0.3f);
}

} // namespace
} // namespace app
