#include "platform/render/MeshRenderer.h"
#include "platform/render/StaticBatcher.h"
#include "tests/platform/render/RenderFixture.h"

namespace ah::test {
namespace {

// The room has a camera with a render target, a textured static mesh and a spot light, so a
// windowed run would have both draws and a texture to make.
const char* const kRoom = R"({ "objects": [
  { "name": "Lighting", "components": [ { "type": "SceneLighting" } ] },
  { "name": "Eye", "tag": "MainCamera", "components": [ { "type": "Camera", "targetTexture": "Minimap" } ] },
  { "name": "Wall", "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "plaster" } } ] },
  { "name": "Lamp", "components": [ { "type": "Light", "kind": "Spot" } ] } ] })";

TEST(HeadlessRendering, DrawsNothingMakesNoTexturesAndKeepsTheVirtualScreen) {
    RenderHarness h(RenderSettings{});
    h.loadScene("room", kRoom);
    // The request is made before the frames and must stay unanswered: no capture appears, and
    // saving one reports an error.
    h.render().requestCapture();
    h.frames(30);
    EXPECT_TRUE(h.render().headless());
    EXPECT_EQ(h.render().window(), nullptr);
    EXPECT_EQ(h.render().screenSize(), Vec2(1280, 720));
    EXPECT_EQ(h.render().stats().drawCalls, 0);
    EXPECT_EQ(h.render().stats().cameras, 0);
    EXPECT_FALSE(h.render().lastCapture().has_value());
    EXPECT_NE(h.render().saveCapture("/tmp/never.png"), "") << "there is no frame to write";
    EXPECT_EQ(h.render().textures().find("Minimap"), nullptr) << "no render target was made";
}

// The component is a complete JSON object, and the expected text may be any part of the error
// message.
struct BadField {
    const char* what;
    const char* component;
    const char* expected;
    friend void PrintTo(const BadField& b, std::ostream* os) { *os << b.what; }
};

class BadRenderFields : public ::testing::TestWithParam<BadField> {};

TEST_P(BadRenderFields, StopTheSceneWithTheFieldNamed) {
    RenderHarness h(RenderSettings{});
    h.scenes().addSceneText("bad",
                            std::string(R"({ "objects": [ { "name": "Thing", "components": [ )") +
                                GetParam().component + " ] } ] }");
    const std::string error = h.scenes().loadNow("bad");
    // A scene that loads without complaint gives an empty error, in which the text is not found,
    // so wrongly accepting a field fails the test too.
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

// The full messages name the object, the component and the field and then list the allowed values,
// so a changed list of shapes or light kinds must be changed here as well.
INSTANTIATE_TEST_SUITE_P(
    Table, BadRenderFields,
    ::testing::Values(
        BadField{"unknown shape", R"({ "type": "MeshRenderer", "shape": "Cube" })",
                 "Thing: MeshRenderer.shape: expected one of Box, Plane, Cylinder, Capsule, "
                 "Sphere, got 'Cube'"},
        BadField{"shape as a number", R"({ "type": "MeshRenderer", "shape": 2 })", "got number"},
        BadField{"unknown light kind", R"({ "type": "Light", "kind": "Torch" })",
                 "Light.kind: expected one of Point, Spot, Directional, got 'Torch'"},
        BadField{"unknown clear flags", R"({ "type": "Camera", "clearFlags": "Sky" })",
                 "Camera.clearFlags: expected one of Color, Depth, Nothing"},
        BadField{"material typo",
                 R"({ "type": "MeshRenderer", "material": { "colour": [1, 1, 1] } })",
                 "unknown field 'colour'"},
        BadField{"short colour", R"({ "type": "Light", "color": [1, 1] })",
                 "Light.color: expected array of 3 numbers"}));

TEST(StaticBatching, GroupsByMaterialLayerAndCell) {
    RenderHarness h(RenderSettings{});
    // Two materials in one cell, one of them again far away, and one on another layer.
    h.loadScene("cells", R"({ "objects": [
      { "name": "A", "position": [1, 0, 1], "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "wood" } } ] },
      { "name": "B", "position": [2, 0, 1], "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "wood" } } ] },
      { "name": "C", "position": [2, 0, 2], "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "tiles" } } ] },
      { "name": "D", "position": [41, 0, 1], "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "wood" } } ] },
      { "name": "E", "position": [1, 0, 2], "layer": 4, "components": [ { "type": "MeshRenderer", "isStatic": true, "material": { "texture": "wood" } } ] } ] })");
    std::vector<MeshRenderer*> renderers;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        renderers.push_back(h.object(name).getComponent<MeshRenderer>());
    }
    std::uint64_t serial = 0;
    StaticBatchDesc desc;
    MeshData cube = makeMesh({});
    // No material resolves to a texture here, yet wood and tiles must still end up in separate
    // batches, so the grouping cannot rest on the texture pointer.
    desc.texture = [](const Material&) { return nullptr; };
    // The return type is spelled out because a lambda would otherwise return a copy, and the
    // reference passed on would then point at a destroyed temporary.
    desc.mesh = [&](const MeshRenderer&) -> const MeshData& { return cube; };
    // Counting up before returning makes the first serial 1, and no two batches share one.
    desc.nextSerial = [&] { return ++serial; };
    const std::vector<StaticBatch> batches = buildStaticBatches(renderers, desc);
    // A and B form one batch; C differs by material, D by cell and E by layer, which makes four.
    // The checks below also rely on the order, with the batch of A and B first and that of E last.
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].members.size(), 2u) << "A and B share material and cell";
    EXPECT_EQ(batches[0].mesh.vertices.size(), cube.vertices.size() * 2);
    // The bounds are in world space: the cube reaches 0.5 to each side, so A at x = 1 starts at
    // 0.5 and B at x = 2 ends at 2.5.
    EXPECT_NEAR(batches[0].bounds.min.x, 0.5f, 1e-5f);
    EXPECT_NEAR(batches[0].bounds.max.x, 2.5f, 1e-5f);
    EXPECT_EQ(batches[3].layer, 4);
    EXPECT_NE(batches[0].serial, batches[1].serial);
}

} // namespace
} // namespace ah::test
