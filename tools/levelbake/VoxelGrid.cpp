/*
 * Marks which cubes of a regular grid are overlapped by turned boxes, one bit a cube, and walks
 * rays through the result. The constructor fixes the origin and size for good, fillBox only sets
 * bits, and the queries read them, so the boxes go in before rays are traced. World points become
 * cubes by subtracting origin_, dividing by voxel_ and rounding down; indexOf then gives the bit's
 * number, x running fastest. Space outside the grid counts as empty.
 */
#include "tools/levelbake/VoxelGrid.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace levelbake {

using ah::Vec3;

VoxelGrid::VoxelGrid(const ah::Bounds& bounds, float voxel) : voxel_(voxel) {
    // A margin of one cube keeps every surface's outside within the grid.
    origin_ = glm::floor(bounds.min / voxel - 1.0f) * voxel;
    // Measured from the snapped origin, so the low margin is included; the + 1 below adds the high
    // one. Bounds 0 to 2 with 0.5 cubes: origin -0.5, span 2.5, 5 + 1 = 6 cubes.
    const Vec3 span = bounds.max - origin_;
    count_ = glm::max(glm::ivec3(glm::ceil(span / voxel)) + 1, glm::ivec3(1));
    bits_.assign((static_cast<std::size_t>(count_.x) * static_cast<std::size_t>(count_.y) *
                      static_cast<std::size_t>(count_.z) +
                  63) /
                     64,
                 0);
}

glm::ivec3 VoxelGrid::cellOf(Vec3 p) const {
    // Rounding down, not towards zero, gives a point just below the origin cell -1, which inside()
    // rejects.
    return glm::ivec3(glm::floor((p - origin_) / voxel_));
}

bool VoxelGrid::solid(glm::ivec3 c) const {
    if (!inside(c)) {
        return false;
    }
    const std::size_t i = indexOf(c);
    return (bits_[i / 64] >> (i % 64) & 1u) != 0;
}

void VoxelGrid::fillBox(const ah::Mat4& world, Vec3 size, Vec3 center) {
    const glm::mat3 rotation(world);
    // The transpose undoes the matrix only while it is a pure rotation; a scaled `world` would
    // break the test below.
    const glm::mat3 toLocal = glm::transpose(rotation);
    const Vec3 origin = Vec3(world[3]) + rotation * center;
    const Vec3 half = size * 0.5f;
    // A cube counts when its centre lies within half a cube of the box: every cube the box
    // overlaps, however thin the box.
    const Vec3 reach = half + Vec3(voxel_ * 0.5f - 1e-4f);
    Vec3 extent{0.0f};
    for (int a = 0; a < 3; ++a) {
        extent += glm::abs(rotation[a]) * reach[a];
    }
    // indexOf checks no range, so the clamp is needed. A box wholly outside leaves lo above hi and
    // fills nothing.
    const glm::ivec3 lo = glm::max(cellOf(origin - extent), glm::ivec3(0));
    const glm::ivec3 hi = glm::min(cellOf(origin + extent), count_ - 1);
    for (int z = lo.z; z <= hi.z; ++z) {
        for (int y = lo.y; y <= hi.y; ++y) {
            for (int x = lo.x; x <= hi.x; ++x) {
                const Vec3 centre = origin_ + (Vec3(x, y, z) + 0.5f) * voxel_;
                const Vec3 local = glm::abs(toLocal * (centre - origin));
                if (local.x < reach.x && local.y < reach.y && local.z < reach.z) {
                    const std::size_t i = indexOf({x, y, z});
                    bits_[i / 64] |= std::uint64_t{1} << (i % 64);
                }
            }
        }
    }
}

VoxelGrid::Hit VoxelGrid::trace(Vec3 origin, Vec3 direction, float length) const {
    // Cube by cube along the ray, always into the neighbour whose face the ray meets first.
    const Vec3 p = (origin - origin_) / voxel_;
    glm::ivec3 cell(glm::floor(p));
    glm::ivec3 step{0};
    // Infinity keeps an axis the ray does not move along from being chosen as the nearest face.
    Vec3 next{std::numeric_limits<float>::infinity()};
    Vec3 delta{std::numeric_limits<float>::infinity()};
    for (int a = 0; a < 3; ++a) {
        if (direction[a] > 1e-8f) {
            step[a] = 1;
            delta[a] = voxel_ / direction[a];
            // Ray length to the first face: p 2.25, direction 0.5 and voxel 1 give delta 2 and
            // next 0.75 * 2 = 1.5.
            next[a] = (static_cast<float>(cell[a] + 1) - p[a]) * delta[a];
        } else if (direction[a] < -1e-8f) {
            step[a] = -1;
            delta[a] = -voxel_ / direction[a];
            next[a] = (p[a] - static_cast<float>(cell[a])) * delta[a];
        }
    }
    Hit out;
    if (!inside(cell)) {
        out.escaped = true;
        return out;
    }
    // The cube's index moves with it, a stride an axis.
    const std::array<std::ptrdiff_t, 3> stride = {
        step.x, step.y * static_cast<std::ptrdiff_t>(count_.x),
        step.z * static_cast<std::ptrdiff_t>(count_.x) * count_.y};
    auto index = static_cast<std::ptrdiff_t>(indexOf(cell));
    for (;;) {
        const auto i = static_cast<std::size_t>(index);
        if ((bits_[i / 64] >> (i % 64) & 1u) != 0) {
            out.hit = true;
            out.cell = cell;
            return out;
        }
        const int a = next.x < next.y ? (next.x < next.z ? 0 : 2) : (next.y < next.z ? 1 : 2);
        // The ray ends within this cube: neither hit nor escaped.
        if (next[a] > length) {
            return out;
        }
        next[a] += delta[a];
        cell[a] += step[a];
        // Must come before the index moves, since the bit lookup above is unchecked.
        if (cell[a] < 0 || cell[a] >= count_[a]) {
            out.escaped = true;
            return out;
        }
        index += stride[static_cast<std::size_t>(a)];
    }
}

bool VoxelGrid::blocked(Vec3 from, Vec3 to) const {
    const Vec3 d = to - from;
    const float length = glm::length(d);
    // Points this close give no direction to divide out, so they count as unblocked even inside a
    // filled cube.
    if (length < 1e-6f) {
        return false;
    }
    return trace(from, d / length, length).hit;
}

} // namespace levelbake
