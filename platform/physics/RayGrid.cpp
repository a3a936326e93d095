/*
 * Files colliders under the cubes their bounds touch, then steps a ray from cube to cube so that a
 * cast tests few candidates. Each entry remembers the span it was filed under, and place and
 * remove rely on that record to find its old cubes. A walk stamps entries to avoid showing one
 * twice, so walks must not overlap, and a visitor must not place or remove colliders.
 */
#include "platform/physics/RayGrid.h"

#include "platform/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ah {

std::uint64_t RayGrid::key(int x, int y, int z) {
    // 21 bits a coordinate: cubes of 3 m reach three thousand kilometres each way.
    auto bits = [](int v) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(v) & 0x1FFFFFu);
    };
    return bits(x) | (bits(y) << 21) | (bits(z) << 42);
}

int RayGrid::cellOf(float v) {
    // Far out (or not a number at all) counts as the edge of the grid.
    constexpr int kEdge = 1 << 20;
    // Floor, not truncation, keeps cubes the same size across zero: -0.5 m falls in cube -1 and
    // 0.5 m in cube 0.
    const float cell = std::floor(v / kCell);
    // Negated so that NaN, which fails the less-than test, also lands here; it then yields -kEdge.
    if (!(std::abs(cell) < static_cast<float>(kEdge))) {
        return cell > 0.0f ? kEdge : -kEdge;
    }
    return static_cast<int>(cell);
}

// Both ends count: low (0, 0, 0) to high (1, 0, 2) is 2 * 1 * 3 = 6 cubes, and the default span
// gives 0.
long GridSpan::cubes() const {
    long count = 1;
    for (int i = 0; i < 3; ++i) {
        count *= static_cast<long>(high[i]) - static_cast<long>(low[i]) + 1;
    }
    return count;
}

void RayGrid::forEachCell(const GridSpan& span, ColliderEntry& entry, bool add) {
    if (span.large) {
        if (add) {
            large_.push_back(&entry);
        } else {
            large_.erase(std::remove(large_.begin(), large_.end(), &entry), large_.end());
        }
        return;
    }
    for (int x = span.low[0]; x <= span.high[0]; ++x) {
        for (int y = span.low[1]; y <= span.high[1]; ++y) {
            for (int z = span.low[2]; z <= span.high[2]; ++z) {
                const std::uint64_t k = key(x, y, z);
                if (add) {
                    cells_[k].push_back(&entry);
                    continue;
                }
                auto it = cells_.find(k);
                if (it == cells_.end()) {
                    continue;
                }
                auto& list = it->second;
                list.erase(std::remove(list.begin(), list.end(), &entry), list.end());
                if (list.empty()) {
                    cells_.erase(it);
                }
            }
        }
    }
}

void RayGrid::place(ColliderEntry& entry, Vec3 low, Vec3 high) {
    // Stored before the early return below, so the bounds stay current even when the cubes do not
    // change.
    entry.boundsLow = low;
    entry.boundsHigh = high;
    GridSpan span;
    for (int i = 0; i < 3; ++i) {
        span.low[i] = cellOf(low[i]);
        span.high[i] = cellOf(high[i]);
    }
    span.large = span.cubes() > kMaxCubesPerCollider;
    if (span.large) {
        // Clears the corners so that two large spans compare equal, and a large collider that
        // moves is not filed again.
        span = GridSpan{};
        span.large = true;
    }
    if (span == entry.cells) {
        return;
    }
    forEachCell(entry.cells, entry, false);
    forEachCell(span, entry, true);
    entry.cells = span;
}

void RayGrid::remove(ColliderEntry& entry) {
    forEachCell(entry.cells, entry, false);
    entry.cells = GridSpan{};
}

void RayGrid::walk(Vec3 origin, Vec3 direction, float maxDistance, Visitor& visitor) const {
    const std::uint64_t stamp = ++walks_;
    for (ColliderEntry* entry : large_) {
        entry->rayStamp = stamp;
        visitor.visit(*entry);
    }
    int cell[3];
    int step[3];
    float next[3];   // distance along the ray to the next cube boundary on each axis
    float across[3]; // distance along the ray to cross one cube on each axis
    for (int i = 0; i < 3; ++i) {
        cell[i] = cellOf(origin[i]);
        const float d = direction[i];
        step[i] = d > 0.0f ? 1 : -1;
        // An infinite distance keeps a parallel axis from being chosen while another axis is
        // finite, and avoids dividing by zero.
        if (std::abs(d) < 1e-12f) {
            next[i] = std::numeric_limits<float>::infinity();
            across[i] = std::numeric_limits<float>::infinity();
            continue;
        }
        // From x = 4 heading straight along +x, the cube is 1 and its far face is at 6, so next is
        // 2 and across is 3; heading along -x, the face is at 3 and next is 1.
        const float boundary = (static_cast<float>(cell[i]) + (d > 0.0f ? 1.0f : 0.0f)) * kCell;
        next[i] = (boundary - origin[i]) / d;
        across[i] = kCell / std::abs(d);
    }
    // Bounded, however long the ray.
    for (int visited = 0; visited < 100000; ++visited) {
        const auto it = cells_.find(key(cell[0], cell[1], cell[2]));
        if (it != cells_.end()) {
            for (ColliderEntry* entry : it->second) {
                if (entry->rayStamp != stamp) {
                    entry->rayStamp = stamp;
                    visitor.visit(*entry);
                }
            }
        }
        const int axis =
            next[0] < next[1] ? (next[0] < next[2] ? 0 : 2) : (next[1] < next[2] ? 1 : 2);
        const float leave = next[axis];
        // Colliders not yet shown are absent from the cubes crossed so far, so none can beat a hit
        // at or before this exit. A hit beyond it can still be beaten, so the walk goes on.
        if (leave > maxDistance || visitor.nearest() <= leave) {
            return;
        }
        cell[axis] += step[axis];
        next[axis] += across[axis];
    }
}

} // namespace ah
