#pragma once

#include "platform/physics/Collider.h"

namespace ah {

// Upright along the object's local Y axis.
class CapsuleCollider : public Collider {
public:
    static void describe(TypeBuilder<CapsuleCollider>& t);

    float radius = 0.5f;
    // End to end, caps included; a height below twice the radius gives a sphere.
    float height = 2.0f;

    ColliderShape worldShape() const override;
};

} // namespace ah
