#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Bounds.h"

#include <compare>
#include <cstdint>
#include <tuple>
#include <vector>

namespace ah {

enum class MeshShape { Box, Plane, Cylinder, Capsule, Sphere };

struct MeshVertex {
    Vec3 position{0.0f};
    Vec3 normal{0.0f, 1.0f, 0.0f};
    Vec2 uv{0.0f};      // metres along the surface, so a texture's tiling is per metre
    Vec2 lightUv{0.0f}; // where the vertex lies in its level's light map, if it has one
};

// Triangles on the CPU, wound counter-clockwise seen from outside.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Adds `other` moved by `transform` (normals follow the inverse transpose).
    void append(const MeshData& other, const Mat4& transform);
    Bounds bounds() const;
};

// What a generated mesh is made from; equal keys make equal meshes.
struct MeshKey {
    MeshShape shape = MeshShape::Box;
    Vec3 size{1.0f};
    Vec3 center{0.0f};
    auto operator<=>(const MeshKey& o) const {
        auto tie = [](const MeshKey& k) {
            return std::tuple(static_cast<int>(k.shape), k.size.x, k.size.y, k.size.z, k.center.x,
                              k.center.y, k.center.z);
        };
        return tie(*this) <=> tie(o);
    }
    bool operator==(const MeshKey&) const = default;
};

// One face of a box of the given size (faces in mesh order: +x, -x, +z, -z, +y, -y): its
// outward normal, the directions its texture's u and v run along, its centre (from the box's)
// and its extent along u and v in metres.
struct BoxFace {
    Vec3 normal;
    Vec3 u;
    Vec3 v;
    Vec3 centre;
    Vec2 extent;
};
inline constexpr int kBoxFaces = 6;
BoxFace boxFace(Vec3 size, int face);

// Box: size is its extent. Plane: size.x by size.z, both faces. Cylinder and capsule stand
// along y with size.y their full height and size.x, size.z their diameters. Sphere: size is
// its diameters (an ellipsoid when they differ).
MeshData makeMesh(const MeshKey& key);

} // namespace ah
