#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/render/MeshData.h"

#include <array>

namespace ah {

// Where a static box's faces lie in its level's light map. The level baker lays the charts
// out and lights them; the renderer gives the box's corners the same coordinates. Both ask
// boxChart, so the two cannot disagree.
struct LightmapPlacement {
    // The chart's corner in texels of the map; negative when the box has no light map.
    Vec2 at{-1.0f};
    // Bit k set: face k of the box (in mesh order: +x, -x, +z, -z, +y, -y) is drawn and has a
    // chart. The baker leaves out faces buried in other level geometry, which no one sees.
    int faces = 0x3f;

    static void describe(StructBuilder<LightmapPlacement>& b) {
        b.field("at", &LightmapPlacement::at).field("faces", &LightmapPlacement::faces);
    }
    bool operator==(const LightmapPlacement&) const = default;
    bool valid() const { return at.x >= 0.0f && at.y >= 0.0f; }
};

// A face's texels inside its box's chart: the face spans exactly [x, x + width] by
// [y, y + height] in texel units, its own texels in a ring of one-texel gutter that repeats
// its edge, so filtering never reaches a neighbour.
struct FaceChart {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct BoxChart {
    int width = 0; // texels, gutters included
    int height = 0;
    std::array<FaceChart, 6> faces{}; // zero-sized for faces left out
};

inline constexpr int kLightmapGutter = 1;
inline constexpr int kAllBoxFaces = 0x3f;

BoxChart boxChart(Vec3 size, int faces, float texelsPerMetre);

// The box makeMesh makes of `key`, without the faces the placement leaves out, its corners
// given light-map coordinates over a map of `mapSize` texels.
MeshData lightmappedBox(const MeshKey& key, const LightmapPlacement& placement,
                        float texelsPerMetre, Vec2 mapSize);

} // namespace ah
