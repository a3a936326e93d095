#pragma once

#include "platform/engine/Math.h"
#include "platform/render/Bounds.h"

#include <cstdint>
#include <vector>

namespace levelbake {

// Which cubes of space the level's geometry fills, one bit a cube: what light is stopped by.
// The building is walls on a grid and slabs between storeys, so rays through it walk few
// cubes and need no geometry of their own.
class VoxelGrid {
public:
    VoxelGrid(const ah::Bounds& bounds, float voxel);

    // Fills every cube the box overlaps: a box of `size` about `center` in the space of
    // `world` (a rotation and a translation).
    void fillBox(const ah::Mat4& world, ah::Vec3 size, ah::Vec3 center);

    float voxel() const { return voxel_; }
    glm::ivec3 count() const { return count_; }
    glm::ivec3 cellOf(ah::Vec3 p) const;
    bool inside(glm::ivec3 c) const {
        return c.x >= 0 && c.y >= 0 && c.z >= 0 && c.x < count_.x && c.y < count_.y &&
               c.z < count_.z;
    }
    bool solid(glm::ivec3 c) const;
    bool solidAt(ah::Vec3 p) const { return solid(cellOf(p)); }
    std::size_t indexOf(glm::ivec3 c) const {
        return (static_cast<std::size_t>(c.z) * static_cast<std::size_t>(count_.y) +
                static_cast<std::size_t>(c.y)) *
                   static_cast<std::size_t>(count_.x) +
               static_cast<std::size_t>(c.x);
    }

    struct Hit {
        bool hit = false;     // a filled cube was met
        bool escaped = false; // the ray left the grid first
        glm::ivec3 cell{0};
    };
    // Walks the ray from `origin` along the unit `direction` for `length`.
    Hit trace(ah::Vec3 origin, ah::Vec3 direction, float length) const;
    // Whether anything filled lies between the two points.
    bool blocked(ah::Vec3 from, ah::Vec3 to) const;

private:
    ah::Vec3 origin_;
    float voxel_;
    glm::ivec3 count_;
    std::vector<std::uint64_t> bits_;
};

} // namespace levelbake
