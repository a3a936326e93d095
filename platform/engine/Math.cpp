/*
 * Rotation and vector helpers over glm that give zero-length input a defined result instead of
 * dividing by zero.
 */
#include "platform/engine/Math.h"

#include <algorithm>
#include <cmath>

namespace ah {

Quat angleAxis(float degrees, Vec3 axis) {
    const float len = glm::length(axis);
    if (len <= 0.0f) {
        return kIdentity;
    }
    return glm::angleAxis(glm::radians(degrees), axis / len);
}

Quat fromEulerDegrees(Vec3 degrees) {
    return angleAxis(degrees.y, kUp) * angleAxis(degrees.x, kRight) *
           angleAxis(degrees.z, Vec3{0.0f, 0.0f, 1.0f});
}

Vec3 toEulerDegrees(Quat q) {
    // Inverse of fromEulerDegrees (Y, X, Z order) through the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // Rounding can push the sine just past 1, where asin would return NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sx);
    float y = 0.0f;
    float z = 0.0f;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near 90 degrees of pitch, yaw and roll turn about the same line, so only their
        // combination can be recovered. Roll stays 0 and yaw takes it all: (90, 30, 10) comes back
        // as (90, 20, 0), the same rotation.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return glm::degrees(Vec3{x, y, z});
}

Quat slerpClamped(Quat from, Quat to, float t) {
    return glm::slerp(from, to, std::clamp(t, 0.0f, 1.0f));
}

Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const Vec3 delta = target - current;
    const float dist = glm::length(delta);
    // Returning the target itself avoids overshooting and rounding drift. The zero test also
    // prevents a division by zero when maxDistance is negative.
    if (dist <= maxDistance || dist == 0.0f) {
        return target;
    }
    return current + delta / dist * maxDistance;
}

float angleBetween(Vec3 a, Vec3 b) {
    const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
    if (denom < 1e-15f) {
        return 0.0f;
    }
    const float c = std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f);
    return std::acos(c) * 57.29578f;
}

Vec3 projectOnPlane(Vec3 v, Vec3 normal) {
    const float n2 = glm::dot(normal, normal);
    if (n2 < 1e-12f) {
        return v;
    }
    // Dividing by the squared length lets the normal have any length.
    return v - normal * (glm::dot(v, normal) / n2);
}

Vec3 normalizedOrZero(Vec3 v) {
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : Vec3{0.0f};
}

} // namespace ah
