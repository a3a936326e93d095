/*
 * Describes the capsule's fields and scales them to a world shape.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace ah {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    describeCollider(t);
    t.field("radius", &CapsuleCollider::radius).field("height", &CapsuleCollider::height);
}

ColliderShape CapsuleCollider::worldShape() const {
    const Vec3 s = glm::abs(worldScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    // A capsule stays round, so the larger of the two sideways scales wins.
    shape.radius = std::abs(radius) * std::max(s.x, s.z);
    // Radius 0.5 and height 2 at scale (2, 1, 1) give radius 1 and height 2, a sphere.
    shape.height = std::max(std::abs(height) * s.y, 2.0f * shape.radius);
    return shape;
}

} // namespace ah
