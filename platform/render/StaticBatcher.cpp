/*
 * Merges the meshes of many renderers into world-space batches, in one pass over the list. Each
 * renderer is placed in a cell by the centre of its bounds, joins a batch there with an equal
 * material, or starts a new one. Bounds are taken at the end, once the meshes are complete.
 */
#include "platform/render/StaticBatcher.h"

#include "platform/engine/SceneObject.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>
#include <map>
#include <tuple>

namespace ah {

std::vector<StaticBatch> buildStaticBatches(const std::vector<MeshRenderer*>& renderers,
                                            const StaticBatchDesc& desc) {
    std::vector<StaticBatch> batches;
    // Materials compare by value; the key points at the first batch of that look and cell.
    using CellKey = std::tuple<int, int, int, int, bool>;
    // Holds indexes rather than pointers, because batches moves its elements when it grows.
    std::map<CellKey, std::vector<std::size_t>> byCell;
    MeshData charted;
    for (MeshRenderer* r : renderers) {
        const Mat4 world = r->transform().worldMatrix();
        const bool lightmapped =
            desc.light != nullptr && r->lightmap.valid() && r->shape == MeshShape::Box;
        if (lightmapped) {
            charted = lightmappedBox(r->meshKey(), r->lightmap, desc.light->texelsPerMetre,
                                     Vec2(desc.light->width, desc.light->height));
        }
        // A reference, so no mesh is copied; charted is overwritten by the next light-mapped box,
        // so it must be appended within this turn.
        const MeshData& local = lightmapped ? charted : desc.mesh(*r);
        const Vec3 centre = desc.mesh(*r).bounds().transformed(world).center();
        // Floor keeps cells even across zero: with a cellSize of 10, x = -3 gives -1 and x = 3
        // gives 0, where a bare cast would put both in 0.
        const CellKey cell{static_cast<int>(std::floor(centre.x / desc.cellSize)),
                           static_cast<int>(std::floor(centre.y / desc.cellHeight)),
                           static_cast<int>(std::floor(centre.z / desc.cellSize)),
                           r->object().layer(), lightmapped};
        std::vector<std::size_t>& candidates = byCell[cell];
        StaticBatch* batch = nullptr;
        for (std::size_t index : candidates) {
            if (batches[index].material == r->material) {
                batch = &batches[index];
                break;
            }
        }
        if (batch == nullptr) {
            // The size before the new batch is added is the index it will get.
            candidates.push_back(batches.size());
            batch = &batches.emplace_back();
            batch->material = r->material;
            batch->texture = desc.texture(r->material);
            batch->layer = r->object().layer();
            batch->lightmapped = lightmapped;
            batch->serial = desc.nextSerial();
        }
        batch->mesh.append(local, world);
        batch->members.emplace_back(r);
    }
    for (StaticBatch& b : batches) {
        b.bounds = b.mesh.bounds();
    }
    return batches;
}

} // namespace ah
