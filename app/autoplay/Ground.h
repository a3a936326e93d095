#pragma once

#include "platform/engine/Math.h"

#include <cmath>

namespace app {

// Measures on the ground plane: how far apart two places are for a walker, whatever their
// heights (eyes, feet, a desk top).
inline float flatDistance(ah::Vec3 a, ah::Vec3 b) {
    return glm::length(ah::Vec2(a.x - b.x, a.z - b.z));
}

inline float flatDot(ah::Vec3 a, ah::Vec3 b) {
    return a.x * b.x + a.z * b.z;
}

// Heights further apart than a storey's gap are on different floors.
inline bool sameFloor(ah::Vec3 a, ah::Vec3 b) {
    constexpr float kStoreyGap = 1.2f;
    return std::abs(a.y - b.y) < kStoreyGap;
}

} // namespace app
