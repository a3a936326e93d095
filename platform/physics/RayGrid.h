#pragma once

// Private to platform/physics: the colliders' bounds in a uniform grid of cubes, for ray
// casts. A ray visits the cubes it crosses in order, so it only looks at what lies along its
// way and stops at the first cube beyond its nearest hit; a collider is kept in every cube its
// bounds reach and moved when they change.
#include "platform/engine/Math.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ah {

struct ColliderEntry;

struct GridSpan {
    int low[3] = {0, 0, 0};
    int high[3] = {-1, -1, -1}; // no cube while low > high
    bool large = false;         // kept aside, in no cube
    long cubes() const;
    friend bool operator==(const GridSpan&, const GridSpan&) = default;
};

class RayGrid {
public:
    static constexpr float kCell = 3.0f;
    // Bounds reaching more cubes than this (a ground plane kilometres wide) are kept aside
    // and looked at by every ray instead.
    static constexpr long kMaxCubesPerCollider = 4096;

    // Puts the collider in the cubes its bounds reach (world space), or moves it there.
    void place(ColliderEntry& entry, Vec3 low, Vec3 high);
    void remove(ColliderEntry& entry);

    class Visitor {
    public:
        virtual ~Visitor() = default;
        virtual void visit(ColliderEntry& entry) = 0;
        // The distance of the best hit so far.
        virtual float nearest() const = 0;
    };

    // Shows the visitor, once each, every collider in the cubes the ray (unit direction)
    // crosses within maxDistance, nearest cubes first, until its best hit lies before the next
    // cube.
    void walk(Vec3 origin, Vec3 direction, float maxDistance, Visitor& visitor) const;

private:
    static std::uint64_t key(int x, int y, int z);
    static int cellOf(float v);
    void forEachCell(const GridSpan& span, ColliderEntry& entry, bool add);

    std::unordered_map<std::uint64_t, std::vector<ColliderEntry*>> cells_;
    std::vector<ColliderEntry*> large_;
    mutable std::uint64_t walks_ = 0;
};

} // namespace ah
