#pragma once

#include "platform/engine/Ref.h"
#include "platform/render/BakedLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ah {

class MeshRenderer;
class Texture;

// Level geometry that never moves, merged: one mesh per material, layer and cell of the
// level, in world space. Cells keep each batch small enough for culling and for the few
// lamps that reach it. Boxes with a place in the scene's light map are batched apart from
// those without, and carry their light-map coordinates.
struct StaticBatch {
    MeshData mesh;
    Material material;
    const Texture* texture = nullptr;
    int layer = 0;
    bool lightmapped = false;
    Bounds bounds;
    std::vector<Ref<MeshRenderer>> members;
    std::uint64_t serial = 0;
};

struct StaticBatchDesc {
    // Horizontal size of a cell, and its height (a floor of the building).
    float cellSize = 10.0f;
    float cellHeight = 4.0f;
    std::function<const Texture*(const Material&)> texture;
    std::function<const MeshData&(const MeshRenderer&)> mesh;
    std::function<std::uint64_t()> nextSerial;
    // The scene's baked light; null when it has none.
    const BakedLight* light = nullptr;
};

std::vector<StaticBatch> buildStaticBatches(const std::vector<MeshRenderer*>& renderers,
                                            const StaticBatchDesc& desc);

} // namespace ah
