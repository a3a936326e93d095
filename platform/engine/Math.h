#pragma once

// The engine's math vocabulary. Right-handed, Y up, -Z forward (the GL convention): a positive
// angle about the up axis turns to the left, so a "turn right" input becomes a negative yaw.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace ah {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, -1.0f};
inline constexpr Quat kIdentity{1.0f, 0.0f, 0.0f, 0.0f};

// A half-line; direction is normalised by whoever builds it.
struct Ray {
    Vec3 origin{0.0f};
    Vec3 direction{0.0f, 0.0f, -1.0f};
    Vec3 at(float distance) const { return origin + direction * distance; }
};

// An axis-aligned rectangle in pixels or normalised units: x, y is its lower-left corner.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
    }
};

// Rotation by `degrees` about `axis` (need not be normalised).
Quat angleAxis(float degrees, Vec3 axis);
// Euler angles in degrees, applied as yaw (Y), then pitch (X), then roll (Z).
Quat fromEulerDegrees(Vec3 degrees);
Vec3 toEulerDegrees(Quat q);
// Spherical interpolation with t clamped to [0, 1].
Quat slerpClamped(Quat from, Quat to, float t);
Vec3 moveTowards(Vec3 current, Vec3 target, float maxDistance);
// Angle in degrees between two directions; 0 when either is (almost) zero.
float angleBetween(Vec3 a, Vec3 b);
// Projects v onto the plane with the given normal; a zero normal leaves v unchanged.
Vec3 projectOnPlane(Vec3 v, Vec3 normal);
// Unit vector along v, or zero when its length is 1e-5 or less.
Vec3 normalizedOrZero(Vec3 v);

} // namespace ah
