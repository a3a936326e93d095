#pragma once

#include "platform/physics/Collider.h"

namespace ah {

class SphereCollider : public Collider {
public:
    static void describe(TypeBuilder<SphereCollider>& t);

    float radius = 0.5f;

    // A sphere stays round: the largest axis of the object's scale applies.
    ColliderShape worldShape() const override;
};

} // namespace ah
