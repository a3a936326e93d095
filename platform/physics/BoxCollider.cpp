/*
 * Describes the box's size field and turns it into a world-space shape.
 */
#include "platform/physics/BoxCollider.h"

#include <glm/common.hpp>

namespace ah {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    describeCollider(t);
    t.field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // The absolute value keeps mirrored objects valid: size 2 at scale -3 gives a half extent of
    // 3.
    shape.halfExtents = glm::abs(size * worldScale()) * 0.5f;
    return shape;
}

} // namespace ah
