/*
 * Gives a sphere collider its scene field and its world-space shape.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace ah {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    describeCollider(t);
    t.field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::worldShape() const {
    const Vec3 s = glm::abs(worldScale());
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; absolute values keep mirrored objects positive.
    shape.radius = std::abs(radius) * std::max({s.x, s.y, s.z});
    return shape;
}

} // namespace ah
