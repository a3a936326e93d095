#pragma once

#include "platform/engine/Math.h"

#include <limits>

namespace ah {

// An axis-aligned box; empty until a point is added.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{-std::numeric_limits<float>::max()};

    bool empty() const { return min.x > max.x; }
    void add(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    void add(const Bounds& b) {
        if (!b.empty()) {
            add(b.min);
            add(b.max);
        }
    }
    Vec3 center() const { return (min + max) * 0.5f; }
    // The box around this one moved by the matrix.
    Bounds transformed(const Mat4& m) const {
        Bounds out;
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y,
                              (i & 4) ? max.z : min.z};
            out.add(Vec3(m * Vec4(corner, 1.0f)));
        }
        return out;
    }
    float distanceTo(Vec3 p) const { return glm::length(p - glm::clamp(p, min, max)); }
};

} // namespace ah
