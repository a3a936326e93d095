#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

#include <vector>

namespace ah {

// Triangles in the local space of their object, as level geometry is written in a scene:
// { "vertices": [[x, y, z], ...], "triangles": [0, 1, 2, ...] }, three indices per triangle.
struct TriangleMesh {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
};

// Reading checks what the physics and the navigation bake rely on: whole triangles, indices
// inside the vertex list, at least one triangle.
template <> struct FieldTraits<TriangleMesh> { static const FieldCodec& codec(); };

} // namespace ah
