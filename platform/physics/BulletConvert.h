/*
 * Copies vectors, quaternions and poses component by component between the two math types.
 */
#pragma once

// Private to platform/physics: moving values between the engine's math and the library's.
#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"

#include <LinearMath/btTransform.h>

namespace ah {

inline btVector3 toBt(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion toBt(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline btTransform toBt(const ShapePose& pose) {
    return btTransform(toBt(pose.rotation), toBt(pose.position));
}
inline Vec3 fromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
// The engine's constructor takes w first, the library's takes it last.
inline Quat fromBt(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

// Exact, without tolerance: q and -q differ here although they are the same rotation.
inline bool samePose(const ShapePose& a, const ShapePose& b) {
    return a.position == b.position && a.rotation == b.rotation;
}

} // namespace ah
