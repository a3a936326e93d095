#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/TriangleMesh.h"

namespace ah {

// Static level geometry as triangles (floors, ramps, stair flights). It never becomes part of
// a Rigidbody: a mesh has no inside to give a moving body mass and contacts, so on an object
// with a Rigidbody it stays static and says so in the log.
class MeshCollider : public Collider {
public:
    static void describe(TypeBuilder<MeshCollider>& t);

    TriangleMesh mesh;

    ColliderShape worldShape() const override;
};

} // namespace ah
