/*
 * Draws whole scenes in a window and checks properties of the picture: that both contexts agree,
 * that static geometry is merged into few draws, and that a capture survives being written as PNG.
 * The context comparison opens one harness after the other and keeps only the pictures, while the
 * other tests use the core context. All of them need a display and are skipped without one.
 */
#include "platform/render/ImageFile.h"
#include "platform/render/MeshRenderer.h"
#include "tests/platform/render/RenderFixture.h"

#include <algorithm>
#include <vector>

namespace ah::test {
namespace {

// A corner of the school: textured walls and floor, a lamp, the torch, fog, a see-through
// pane, a door and the enemy, seen after the same frames on either context.
const char* const kCorner = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [0.04, 0.045, 0.06],
      "fogColor": [0.02, 0.02, 0.03], "fogStart": 2, "fogEnd": 14 } ] },
  { "name": "Floor", "position": [0, -0.05, -5], "components": [ { "type": "MeshRenderer", "size": [8, 0.1, 12], "isStatic": true,
      "material": { "texture": "linoleum", "tiling": [1.4, 1.4], "specular": 0.3 } } ] },
  { "name": "Wall", "position": [0, 1.5, -8], "components": [ { "type": "MeshRenderer", "size": [8, 3, 0.2], "isStatic": true,
      "material": { "texture": "tiles", "color": [0.7, 0.8, 0.72], "tiling": [0.9, 0.9] } } ] },
  { "name": "Side", "position": [-3, 1.5, -5], "components": [ { "type": "MeshRenderer", "size": [0.2, 3, 12], "isStatic": true,
      "material": { "texture": "plaster", "tiling": [0.45, 0.45] } } ] },
  { "name": "Pane", "position": [1.8, 1.2, -5], "components": [ { "type": "MeshRenderer", "size": [1, 1.4, 0.03],
      "material": { "color": [0.3, 0.4, 0.5], "opacity": 0.4, "specular": 0.9 } } ] },
  { "name": "Door", "template": "door", "position": [-1.2, 0, -7.9] },
  { "name": "Enemy", "template": "enemy", "position": [0.6, 0, -6.5], "rotation": [0, 160, 0] },
  { "name": "Lamp", "position": [0.5, 2.7, -6], "components": [ { "type": "Light", "intensity": 6, "range": 7, "color": [0.85, 0.95, 1] } ] },
  { "name": "Eye", "tag": "MainCamera", "position": [0.8, 1.6, 0], "rotation": [-6, 8, 0],
    "components": [ { "type": "Camera", "backgroundColor": [0.02, 0.02, 0.03] } ],
    "children": [ { "name": "Torch", "position": [0.15, -0.2, 0],
      "components": [ { "type": "Light", "kind": "Spot", "intensity": 14, "range": 14, "spotAngle": 44 } ] } ] }
] })";

// The harness lives only as long as this call, so one context is closed before the next is opened.
// The picture is held in a local and returned by value to outlive it.
Image drawCorner(bool gles) {
    RenderHarness h(RenderHarness::window(gles));
    h.loadScene("corner", kCorner);
    h.frames(10);
    Image image = h.capture();
    // Setting this variable keeps both pictures for comparison by eye, for a failure that the
    // numbers alone do not explain.
    if (const char* dir = std::getenv("AH_SCREENSHOT_DIR")) {
        savePng(std::string(dir) + "/corner_" + contextName(gles) + ".png", image);
    }
    return image;
}

TEST(Contexts, OpenGlesDrawsTheSamePictureAsOpenGlCore) {
    AH_SKIP_WITHOUT_DISPLAY();
    const Image core = drawCorner(false);
    const Image es = drawCorner(true);
    // The loop below indexes both pictures with the size of the first, so unequal sizes must stop
    // the test here.
    ASSERT_EQ(core.width, es.width);
    ASSERT_EQ(core.height, es.height);
    std::vector<int> differences;
    long total = 0;
    float lit = 0.0f;
    for (std::size_t i = 0; i < core.pixels.size(); i += 4) {
        int d = 0;
        for (int k = 0; k < 3; ++k) {
            // Pixels are four bytes each and the fourth is left out. The bytes are widened to int
            // before the subtraction, so 10 - 13 gives -3 and counts as 3. Each pixel is judged by
            // its worst channel.
            d = std::max(d, std::abs(core.pixels[i + k] - es.pixels[i + k]));
        }
        differences.push_back(d);
        total += d;
        lit = std::max(lit, static_cast<float>(core.pixels[i + 1]));
    }
    std::sort(differences.begin(), differences.end());
    // Two black pictures would agree perfectly, so at least one pixel must have a green level
    // above 80.
    EXPECT_GT(lit, 80.0f) << "the picture is not just black";
    EXPECT_LT(static_cast<double>(total) / static_cast<double>(differences.size()), 1.5)
        << "mean difference in levels of 255";
    // The list must be sorted for this index to be a percentile. With 320 x 180 = 57600 pixels it
    // is 57024, so the 575 pixels beyond it, such as those along edges, may differ by more than 6
    // levels.
    EXPECT_LE(differences[differences.size() * 99 / 100], 6) << "99th percentile";
}

TEST(StaticBatches, DrawLevelGeometryInAFewCallsAndDropWhatIsHidden) {
    AH_SKIP_WITHOUT_DISPLAY();
    // A hundred posts of one material in a 9 x 9 metre square, one red post in front.
    std::string objects =
        R"({ "name": "Eye", "position": [0, 1.5, 8], "components": [ { "type": "Camera", "fieldOfView": 70 } ] },
      { "name": "Lighting", "components": [ { "type": "SceneLighting", "ambientColor": [1, 1, 1], "fogStart": 50, "fogEnd": 60 } ] },
      { "name": "Red", "position": [0, 1.5, 5], "components": [ { "type": "MeshRenderer", "size": [0.6, 0.6, 0.6], "isStatic": true,
          "material": { "color": [0, 0, 0], "emission": [1, 0, 0] } } ] })";
    for (int i = 0; i < 100; ++i) {
        objects +=
            R"(, { "name": "Post)" + std::to_string(i) + R"(", "position": [)" +
            std::to_string(i % 10 - 4.5) + ", 0.5, " + std::to_string(i / 10 - 4.5) +
            R"(], "components": [ { "type": "MeshRenderer", "size": [0.2, 1, 0.2], "isStatic": true,
                       "material": { "color": [0.5, 0.5, 0.5] } } ] })";
    }
    RenderHarness h(RenderHarness::window(false));
    h.loadScene("posts", R"({ "objects": [ )" + objects + " ] }");
    const Image& before = h.capture();
    EXPECT_GT(pixelAt(before, 160, 90).r, 0.5f) << "the red post stands in the middle";
    const int calls = h.render().stats().drawCalls;
    EXPECT_LE(calls, 2 * 5) << "a depth and a colour draw per batch";
    // The red post has a material of its own and so takes a batch, which leaves at most four for
    // the hundred grey ones.
    EXPECT_LE(h.render().stats().staticBatches, 5);

    h.object("Red").setActive(false);
    const Image& after = h.capture();
    // The camera looks level at height 1.5 and the grey posts end at height 1, so nothing else
    // covers this pixel once the red post is gone.
    EXPECT_LT(pixelAt(after, 160, 90).r, 0.5f) << "hiding a batched object removes it";
    EXPECT_GT(h.render().stats().triangles, 0);
}

TEST(Screenshots, AreWrittenAsPngOfTheScreenSize) {
    AH_SKIP_WITHOUT_DISPLAY();
    RenderHarness h(RenderHarness::window(false));
    h.loadScene("shot", kCorner);
    // The request comes before the frame, because it is the frame that produces the capture
    // saveCapture writes.
    h.render().requestCapture();
    h.frames(1);
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "ah_render_shot.png";
    ASSERT_EQ(h.render().saveCapture(file), "");
    std::string error;
    const auto read = loadImageFile(file, error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->width, 320);
    EXPECT_EQ(read->height, 180);
    // PNG is lossless, so the bytes must match exactly. A flipped row order or swapped channels
    // would fail here.
    EXPECT_EQ(read->pixels, h.render().lastCapture()->pixels);
    std::filesystem::remove(file);
    // The capture still exists at this point, so the error text comes from the path that cannot be
    // written.
    EXPECT_NE(h.render().saveCapture("/nonexistent-dir/x.png"), "");
}

} // namespace
} // namespace ah::test
