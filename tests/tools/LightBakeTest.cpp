/*
 * Checks light baking from the voxel grid up to a whole scene. The baker tests start from
 * twoRooms(), change the description, run bakeLight() and read single texels back with lightAt(),
 * which goes from placement to chart to face to texel. Readings are taken on face kTop of box 0,
 * the floor, and are compared largely by ratio, so they tolerate some change in overall
 * brightness.
 */
#include "tools/levelbake/ChartPacking.h"
#include "tools/levelbake/LightBaker.h"
#include "tools/levelbake/SceneLight.h"
#include "tools/levelbake/VoxelGrid.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace levelbake {
namespace {

using ah::Vec3;

// The size stays out of the matrix, which holds a translation and nothing else. lightAt() counts
// on that: it takes the position from the fourth column and does not undo a turn.
LitBox box(Vec3 centre, Vec3 size, Vec3 albedo = Vec3(0.5f)) {
    return {glm::translate(ah::Mat4(1.0f), centre), size, Vec3(0.0f), albedo, true};
}

// A room 8 m by 4 m and 3 m high, cut in two by a wall at x = 4 with no door: a lamp burns
// in the west half, the east half has none.
LightBakeDesc twoRooms() {
    LightBakeDesc d;
    // The floor's centre at -0.1 with a height of 0.2 puts its top at y = 0, and the ceiling's
    // underside is at 3.0 in the same way. The floor must stay first, since the tests address it
    // as box 0.
    d.boxes = {
        box({4, -0.1f, 2}, {8, 0.2f, 4}), // floor
        box({4, 3.1f, 2}, {8, 0.2f, 4}),  // ceiling
        box({4, 1.5f, 2}, {0.2f, 3, 4}),  // the wall between
        box({-0.1f, 1.5f, 2}, {0.2f, 3, 4}), box({8.1f, 1.5f, 2}, {0.2f, 3, 4}),
        box({4, 1.5f, -0.1f}, {8, 3, 0.2f}), box({4, 1.5f, 4.1f}, {8, 3, 0.2f}),
    };
    d.lamps = {{Vec3(2, 2.8f, 2), Vec3(2.0f), 7.0f, false}};
    d.ambient = Vec3(0.01f);
    return d;
}

// The light the map holds at a point of a box face, by the same layout the renderer uses.
float lightAt(const LightBakeResult& r, const LightBakeDesc& d, std::size_t b, int face, Vec3 point,
              int channel = 0) {
    const ah::LightmapPlacement& p = r.placements[b];
    EXPECT_TRUE(p.valid());
    const ah::BoxChart chart = ah::boxChart(d.boxes[b].size, p.faces, r.light.texelsPerMetre);
    const ah::FaceChart& f = chart.faces[static_cast<std::size_t>(face)];
    const ah::BoxFace bf = ah::boxFace(d.boxes[b].size, face);
    // Offset from the face's centre, so that -2 m along an 8 m extent gives -2 / 8 + 0.5 = 0.25, a
    // quarter of the way across. The point has to lie on the face.
    const Vec3 local = point - Vec3(d.boxes[b].world[3]) - bf.centre;
    const float u = glm::dot(local, bf.u) / bf.extent.x + 0.5f;
    const float v = glm::dot(local, bf.v) / bf.extent.y + 0.5f;
    // A point on the far edge gives a fraction of 1 and an index one past the face's chart, so it
    // is held to the last texel.
    const int x =
        static_cast<int>(p.at.x) + f.x + std::min(static_cast<int>(u * f.width), f.width - 1);
    const int y =
        static_cast<int>(p.at.y) + f.y + std::min(static_cast<int>(v * f.height), f.height - 1);
    return ah::BakedLight::decode(
        r.light.map[(static_cast<std::size_t>(y) * r.light.width + x) * 4 + channel]);
}

// Index of a box's upward face and also its bit in a face mask; the face opposite has index 5.
constexpr int kTop = 4;

TEST(VoxelGrid, FillsWhatABoxOverlapsAndStopsRaysThere) {
    VoxelGrid grid(ah::Bounds{Vec3(0.0f), Vec3(4.0f)}, 0.25f);
    // The board reaches from x 1.98 to 2.02. The free point at 2.4 is 0.38 m from it, more than a
    // cube's 0.25 m, so the two cannot share a cube.
    grid.fillBox(glm::translate(ah::Mat4(1.0f), Vec3(2, 2, 2)), Vec3(0.04f, 4, 4), Vec3(0.0f));
    EXPECT_TRUE(grid.solidAt(Vec3(2.0f, 1.0f, 1.0f)))
        << "a board thinner than a cube still fills one";
    EXPECT_FALSE(grid.solidAt(Vec3(2.4f, 1.0f, 1.0f)));
    EXPECT_TRUE(grid.blocked(Vec3(1, 1, 1), Vec3(3, 1.5f, 1)));
    EXPECT_FALSE(grid.blocked(Vec3(0.5f, 1, 1), Vec3(1.5f, 3, 3)));
    const VoxelGrid::Hit out =
        grid.trace(Vec3(2.5f, 1, 1), glm::normalize(Vec3(1, 0.2f, 0)), 10.0f);
    // Leaving the grid and running out of length are told apart: this ray has 10 m for the 1.5 m
    // to the edge at x 4, while the next one stops at x 3.
    EXPECT_FALSE(out.hit);
    EXPECT_TRUE(out.escaped) << "a ray leaving the building sees the night outside";
    const VoxelGrid::Hit short_ = grid.trace(Vec3(2.5f, 1, 1), Vec3(1, 0, 0), 0.5f);
    EXPECT_FALSE(short_.hit || short_.escaped) << "a ray that ends in the open meets nothing";
}

TEST(LightBaker, LightsWhatALampSeesAndLeavesTheRoomBehindAWallInTheDark) {
    const LightBakeDesc d = twoRooms();
    const LightBakeResult r = bakeLight(d);
    const float underLamp = lightAt(r, d, 0, kTop, {2, 0, 2});
    const float corner = lightAt(r, d, 0, kTop, {0.1f, 0, 0.1f});
    const float beyondWall = lightAt(r, d, 0, kTop, {6, 0, 2});
    EXPECT_GT(underLamp, 0.05f);
    EXPECT_LT(corner, underLamp * 0.6f) << "the corner is farther and darkened";
    EXPECT_LT(beyondWall, underLamp * 0.05f) << "the wall casts its shadow";
    EXPECT_GT(beyondWall, 0.0f) << "the ambient still reaches it";
    // The probes see the same: a probe beside the lamp is bright, one beyond the wall dark.
    const float nearLamp = r.light.probeAt({2, 1.5f, 2}).facing({0, 1, 0}).g;
    const float farSide = r.light.probeAt({6.5f, 1.5f, 2}).facing({0, 1, 0}).g;
    EXPECT_GT(nearLamp, farSide * 10.0f);
}

TEST(LightBaker, PassesLightOnFromLitSurfacesToWhatTheLampCannotSee) {
    // A low wall hides the floor just east of it from the lamp, not from the lit ceiling.
    auto withScreen = [](Vec3 albedo) {
        LightBakeDesc d = twoRooms();
        // Added at the end, so the floor keeps index 0, and before the loop, so the screen takes
        // the same albedo.
        d.boxes.push_back(box({3, 0.5f, 2}, {0.2f, 1, 4}));
        for (LitBox& b : d.boxes) {
            b.albedo = albedo;
        }
        return d;
    };
    const LightBakeDesc black = withScreen(Vec3(0.0f));
    const LightBakeDesc pale = withScreen(Vec3(0.8f));
    // The screen ends at x 3.1 and is 1 m high. A straight line from the lamp at (2, 2.8) to the
    // floor at x 3.4 is 0.6 m high there, so it is blocked; the shadow reaches to about x 3.7.
    const float fromBlack = lightAt(bakeLight(black), black, 0, kTop, {3.4f, 0, 2});
    const float fromPale = lightAt(bakeLight(pale), pale, 0, kTop, {3.4f, 0, 2});
    EXPECT_LT(fromBlack, 0.02f) << "only the ambient, with no surface to pass light on";
    EXPECT_GT(fromPale, fromBlack * 3.0f);
}

TEST(LightBaker, KeepsAFlickeringLampsLightApartWithoutItsColour) {
    LightBakeDesc steady = twoRooms();
    steady.lamps[0].color = Vec3(3.0f, 0.0f, 0.0f);
    LightBakeDesc failing = steady;
    failing.lamps[0].flickers = true;
    const LightBakeResult s = bakeLight(steady);
    const LightBakeResult f = bakeLight(failing);
    const Vec3 under{2, 0, 2};
    EXPECT_LT(lightAt(s, steady, 0, kTop, under, 3), 0.001f) << "a steady lamp has no share";
    EXPECT_GT(lightAt(f, failing, 0, kTop, under, 3), 0.05f);
    // Half and not zero, because the ambient light stays in the colour.
    EXPECT_LT(lightAt(f, failing, 0, kTop, under, 0), lightAt(s, steady, 0, kTop, under, 0) * 0.5f)
        << "its own light is in its share, not in the steady colour";
}

TEST(ChartPacking, LeavesOutFacesBuriedInOtherBoxesAndPacksTheRestApart) {
    // Two boxes stacked: the faces between them are buried, every other face is not.
    const std::vector<LitBox> stacked = {box({0, 0.5f, 0}, {1, 1, 1}),
                                         box({0, 1.5f, 0}, {1, 1, 1})};
    // Each entry is a mask with one bit a face, and a buried face has its bit cleared. The lower
    // box loses its top, bit 4, and the upper one its underside, bit 5.
    const std::vector<int> faces = visibleFaces(stacked);
    EXPECT_EQ(faces[0], ah::kAllBoxFaces & ~(1 << kTop));
    EXPECT_EQ(faces[1], ah::kAllBoxFaces & ~(1 << 5));

    const LightBakeDesc d = twoRooms();
    const ChartLayout layout = packCharts(d.boxes, 4.0f);
    struct Rect {
        int x0, y0, x1, y1;
    };
    std::vector<Rect> rects;
    for (std::size_t b = 0; b < d.boxes.size(); ++b) {
        const ah::LightmapPlacement& p = layout.placements[b];
        ASSERT_TRUE(p.valid());
        // Chart sizes depend on the density, so the one the layout reports is used and not the 4.0
        // asked for.
        const ah::BoxChart c = ah::boxChart(d.boxes[b].size, p.faces, layout.texelsPerMetre);
        const Rect r{static_cast<int>(p.at.x), static_cast<int>(p.at.y),
                     static_cast<int>(p.at.x) + c.width, static_cast<int>(p.at.y) + c.height};
        EXPECT_LE(r.x1, layout.width);
        EXPECT_LE(r.y1, layout.height);
        // x1 and y1 lie one past the chart, so charts that merely touch do not count as sharing
        // texels.
        for (const Rect& o : rects) {
            EXPECT_FALSE(r.x0 < o.x1 && o.x0 < r.x1 && r.y0 < o.y1 && o.y0 < r.y1)
                << "box " << b << " shares texels with another";
        }
        rects.push_back(r);
    }
}

TEST(SceneLight, TellsTheSceneWhereItsBoxesLieAndWhichLampsItHolds) {
    nlohmann::json scene = nlohmann::json::parse(R"({ "objects": [
      { "name": "World", "components": [ { "type": "SceneLighting" } ] },
      { "name": "Floor", "position": [0, -0.1, 0], "components": [
          { "type": "MeshRenderer", "size": [6, 0.2, 6], "isStatic": true, "material": { "texture": "linoleum" } } ] },
      { "name": "Prop", "position": [0, 0.5, 0], "components": [ { "type": "MeshRenderer", "size": [1, 1, 1] } ] },
      { "name": "Map", "layer": "Minimap", "children": [ { "name": "Piece", "components": [
          { "type": "MeshRenderer", "size": [6, 0.02, 6], "isStatic": true } ] } ] },
      { "name": "Lamp", "position": [0, 2.8, 0], "components": [ { "type": "Light", "intensity": 2, "range": 6 } ] },
      { "name": "Torch", "components": [ { "type": "Light", "kind": "Spot" } ] } ] })");
    // Marks the scene in place as well as returning the light. Prop lacks isStatic, Piece has it
    // but sits under the Minimap layer, and Torch is a spot light, so these three must stay
    // unmarked.
    const ah::BakedLight light = bakeSceneLight(scene, "room.light", Vec3(0.0f));
    const auto& objects = scene["objects"];
    EXPECT_EQ(objects[0]["components"][0]["lightmap"], "room.light");
    EXPECT_TRUE(objects[1]["components"][0].contains("lightmap")) << "the static floor has a chart";
    EXPECT_FALSE(objects[2]["components"][0].contains("lightmap")) << "a moving prop has none";
    EXPECT_FALSE(objects[3]["children"][0]["components"][0].contains("lightmap"))
        << "the minimap's plan is no part of the building's light";
    EXPECT_EQ(objects[4]["components"][0]["baked"], true);
    EXPECT_FALSE(objects[5]["components"][0].contains("baked")) << "the torch stays per pixel";
    EXPECT_GT(light.width * light.height, 0);
    EXPECT_FALSE(light.probes.empty());
}

} // namespace
} // namespace levelbake
