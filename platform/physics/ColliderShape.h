#pragma once

#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace ah {

struct TriangleMesh;

// A collider's shape in world units (its object's scale applied), without any library types,
// so the physics backend and the navigation bake read the same description.
struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule, Mesh };
    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f}; // box
    float radius = 0.5f;    // sphere, capsule
    float height = 2.0f;    // capsule, end to end, along its local Y axis
    const TriangleMesh* mesh = nullptr;
    Vec3 meshScale{1.0f}; // mesh vertices are scaled by this
};

// Where a shape sits: its centre and orientation in the world.
struct ShapePose {
    Vec3 position{0.0f};
    Quat rotation = kIdentity;
};

// Whether the point lies inside the shape; a mesh has no inside.
bool shapeContains(const ColliderShape& shape, const ShapePose& pose, Vec3 point);

struct ShapeRayHit {
    float distance = 0.0f;
    Vec3 normal{0.0f}; // world space, facing the ray
};

// Where a ray (unit direction) first enters a box, sphere or capsule within maxDistance. A ray
// that starts inside does not see the shape. Meshes are not answered here.
std::optional<ShapeRayHit> raycastShape(const ColliderShape& shape, const ShapePose& pose,
                                        Vec3 origin, Vec3 direction, float maxDistance);

// Appends the shape's surface as world-space triangles (round shapes coarsely).
void appendShapeTriangles(const ColliderShape& shape, const ShapePose& pose,
                          std::vector<Vec3>& vertices, std::vector<int>& triangles);

} // namespace ah
