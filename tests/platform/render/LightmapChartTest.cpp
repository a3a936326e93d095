/*
 * Checks how box faces are laid out in a lightmap. boxChart packs the faces picked by a bit mask
 * into one rectangle, and lightmappedBox uses a placement in the map to give a box's vertices
 * their light coordinates. The first test compares the charts pairwise through overlap; the second
 * turns light coordinates back into texels and holds them against the chart.
 */
#include "platform/render/LightmapChart.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// Grows both charts by the gutter on each side, so neighbours need two gutters between them. With
// a gutter of 2, a chart ending at x 6 lets the next start at 10: 10 - 2 < 6 + 2 is false.
bool overlap(const FaceChart& a, const FaceChart& b) {
    const int g = kLightmapGutter;
    return a.x - g < b.x + b.width + g && b.x - g < a.x + a.width + g &&
           a.y - g < b.y + b.height + g && b.y - g < a.y + a.height + g;
}

TEST(LightmapCharts, HoldEveryChartedFaceWithItsGutterApartFromTheOthers) {
    const Vec3 sizes[] = {{1, 1, 1}, {20, 3, 1}, {0.04f, 2.1f, 0.9f}, {43, 0.2f, 21}};
    for (const Vec3& size : sizes) {
        // 0x15 keeps faces 0, 2 and 4; 0x30 keeps faces 4 and 5.
        for (int faces : {kAllBoxFaces, 0x15, 0x30}) {
            const BoxChart chart = boxChart(size, faces, 4.0f);
            for (int k = 0; k < kBoxFaces; ++k) {
                const FaceChart& f = chart.faces[static_cast<std::size_t>(k)];
                if ((faces & (1 << k)) == 0) {
                    EXPECT_EQ(f.width * f.height, 0) << "a face left out has no chart";
                    continue;
                }
                const Vec2 extent = boxFace(size, k).extent;
                // Even a sliver gets one texel: 0.04 m at 4 texels a metre truncates to 0, less 1
                // is -1, and max lifts it to 1.
                EXPECT_GE(f.width, std::max(1, static_cast<int>(extent.x * 4.0f) - 1));
                EXPECT_GE(f.x, kLightmapGutter);
                EXPECT_GE(f.y, kLightmapGutter);
                EXPECT_LE(f.x + f.width + kLightmapGutter, chart.width);
                EXPECT_LE(f.y + f.height + kLightmapGutter, chart.height);
                for (int j = k + 1; j < kBoxFaces; ++j) {
                    if ((faces & (1 << j)) != 0) {
                        EXPECT_FALSE(overlap(f, chart.faces[static_cast<std::size_t>(j)]))
                            << "faces " << k << " and " << j << " of a box " << size.x << " x "
                            << size.y << " x " << size.z;
                    }
                }
            }
        }
    }
}

TEST(LightmapCharts, GiveABoxsCornersTheirPlaceInTheMapAndDropItsBuriedFaces) {
    const MeshKey key{MeshShape::Box, Vec3(2, 1, 3), Vec3(0, 0.5f, 0)};
    const LightmapPlacement place{Vec2(10, 20), 0x3f & ~(1 << 5)}; // the bottom is buried
    const Vec2 map(64, 64);
    const MeshData mesh = lightmappedBox(key, place, 4.0f, map);
    ASSERT_EQ(mesh.vertices.size(), 5u * 4u);
    EXPECT_EQ(mesh.indices.size(), 5u * 6u);
    const MeshData whole = makeMesh(key);
    const BoxChart chart = boxChart(key.size, place.faces, 4.0f);
    for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        // Equal indices match only because the dropped face is the last one; leaving out an
        // earlier face would shift the vertices after it.
        EXPECT_EQ(mesh.vertices[v].position, whole.vertices[v].position) << "same corners";
        const Vec2 texel = mesh.vertices[v].lightUv * map;
        EXPECT_GE(texel.x, 10.0f + kLightmapGutter - 1e-3f);
        EXPECT_GE(texel.y, 20.0f + kLightmapGutter - 1e-3f);
        EXPECT_LE(texel.x, 10.0f + static_cast<float>(chart.width - kLightmapGutter) + 1e-3f);
        EXPECT_LE(texel.y, 20.0f + static_cast<float>(chart.height - kLightmapGutter) + 1e-3f);
    }
    // The top face's corners span its chart exactly.
    const FaceChart& top = chart.faces[4];
    Vec2 lo(1e9f);
    Vec2 hi(-1e9f);
    // Four vertices a face put face 4 at vertices 16 to 19.
    for (std::size_t v = 16; v < 20; ++v) {
        lo = glm::min(lo, mesh.vertices[v].lightUv * map);
        hi = glm::max(hi, mesh.vertices[v].lightUv * map);
    }
    // Scaling by 64, a power of two, adds no rounding, so exact equality can be asked for.
    EXPECT_EQ(lo, Vec2(10 + top.x, 20 + top.y));
    EXPECT_EQ(hi, Vec2(10 + top.x + top.width, 20 + top.y + top.height));
}

} // namespace
} // namespace ah::test
