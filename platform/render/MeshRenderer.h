#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/EnumField.h"
#include "platform/render/LightmapChart.h"
#include "platform/render/Material.h"
#include "platform/render/MeshData.h"

namespace ah {

template <> struct EnumNames<MeshShape> {
    static constexpr std::pair<const char*, MeshShape> values[] = {
        {"Box", MeshShape::Box},
        {"Plane", MeshShape::Plane},
        {"Cylinder", MeshShape::Cylinder},
        {"Capsule", MeshShape::Capsule},
        {"Sphere", MeshShape::Sphere}};
};

// Draws a generated mesh with a material. `center` shifts the mesh off the object's origin,
// so a door can pivot at its hinge. Level geometry marked `isStatic` is merged with its
// neighbours of the same material into a few large meshes when the scene loads; it must not
// move afterwards (hiding or destroying it is fine). A static box the level baker lit has its
// place in the scene's light map, and is drawn by it.
class MeshRenderer : public Component {
public:
    static void describe(TypeBuilder<MeshRenderer>& t);

    MeshShape shape = MeshShape::Box;
    Vec3 size{1.0f};
    Vec3 center{0.0f};
    Material material;
    bool isStatic = false;
    LightmapPlacement lightmap;

    MeshKey meshKey() const { return {shape, size, center}; }

protected:
    void onActivated() override;

private:
    friend class RenderSystem;
    bool tracked_ = false;
};

} // namespace ah
