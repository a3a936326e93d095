/*
 * Describes a collider's own triangles to the physics code by pointer, so a shape must not outlive
 * its collider.
 */
#include "platform/physics/MeshCollider.h"

namespace ah {

void MeshCollider::describe(TypeBuilder<MeshCollider>& t) {
    describeCollider(t);
    t.field("mesh", &MeshCollider::mesh);
}

ColliderShape MeshCollider::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Mesh;
    shape.mesh = &mesh;
    shape.meshScale = worldScale();
    return shape;
}

} // namespace ah
