/*
 * Packs the wanted faces of a box into one rectangle of texels, then builds a mesh whose corners
 * point into it. lightmappedBox works the layout out again through boxChart, so it needs the same
 * size, face mask and density the map was laid out with.
 */
#include "platform/render/LightmapChart.h"

#include <algorithm>
#include <cmath>

namespace ah {

namespace {

int texelsAlong(float metres, float texelsPerMetre) {
    // The 0.01 keeps rounding error from adding a texel: 2 m at 4 texels a metre gives 8, 2.1 m
    // gives 9.
    return std::max(1, static_cast<int>(std::ceil(metres * texelsPerMetre - 0.01f)));
}

} // namespace

BoxChart boxChart(Vec3 size, int faces, float texelsPerMetre) {
    BoxChart chart;
    // Tallest faces first, laid in rows no wider than a square of the same area would be,
    // so a long wall does not make a chart as long and as high as its largest face.
    std::array<int, kBoxFaces> order{};
    int count = 0;
    int area = 0;
    int widest = 0;
    for (int k = 0; k < kBoxFaces; ++k) {
        if ((faces & (1 << k)) == 0) {
            continue;
        }
        const Vec2 extent = boxFace(size, k).extent;
        FaceChart& f = chart.faces[static_cast<std::size_t>(k)];
        f.width = texelsAlong(extent.x, texelsPerMetre);
        f.height = texelsAlong(extent.y, texelsPerMetre);
        order[static_cast<std::size_t>(count++)] = k;
        area += (f.width + 2 * kLightmapGutter) * (f.height + 2 * kLightmapGutter);
        widest = std::max(widest, f.width + 2 * kLightmapGutter);
    }
    // Stable, so faces of equal height keep mesh order and equal inputs give equal layouts.
    std::stable_sort(order.begin(), order.begin() + count, [&](int a, int b) {
        return chart.faces[static_cast<std::size_t>(a)].height >
               chart.faces[static_cast<std::size_t>(b)].height;
    });
    // A 1 m cube at 4 texels a metre has six 6 by 6 cells, area 216, so the limit is 15: two cells
    // a row, a 12 by 18 chart.
    const int rowLimit =
        std::max(widest, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(area)))));
    int x = 0;
    int y = 0;
    int rowHeight = 0;
    for (int i = 0; i < count; ++i) {
        FaceChart& f = chart.faces[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
        const int w = f.width + 2 * kLightmapGutter;
        if (x > 0 && x + w > rowLimit) {
            y += rowHeight;
            x = 0;
            rowHeight = 0;
        }
        f.x = x + kLightmapGutter;
        f.y = y + kLightmapGutter;
        x += w;
        rowHeight = std::max(rowHeight, f.height + 2 * kLightmapGutter);
        chart.width = std::max(chart.width, x);
    }
    chart.height = y + rowHeight;
    return chart;
}

MeshData lightmappedBox(const MeshKey& key, const LightmapPlacement& placement,
                        float texelsPerMetre, Vec2 mapSize) {
    // Keeps a flat box from dividing by a zero extent below.
    const Vec3 size = glm::max(key.size, Vec3(1e-4f));
    const MeshData whole = makeMesh(key);
    const BoxChart chart = boxChart(size, placement.faces, texelsPerMetre);
    MeshData m;
    for (int k = 0; k < kBoxFaces; ++k) {
        if ((placement.faces & (1 << k)) == 0) {
            continue;
        }
        const FaceChart& f = chart.faces[static_cast<std::size_t>(k)];
        const Vec2 extent = boxFace(size, k).extent;
        const auto base = static_cast<std::uint32_t>(m.vertices.size());
        // makeMesh writes four corners a face, their uv the metres along it.
        for (int c = 0; c < 4; ++c) {
            // `whole` still has the left-out faces, so k indexes it directly, while `base` counts
            // only vertices kept.
            MeshVertex v = whole.vertices[static_cast<std::size_t>(k * 4 + c)];
            // With the chart at 10, f.x 1 and width 8, the far corner lands on texel 19.
            const Vec2 texel =
                placement.at + Vec2(f.x, f.y) + v.uv / extent * Vec2(f.width, f.height);
            v.lightUv = texel / mapSize;
            m.vertices.push_back(v);
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

} // namespace ah
