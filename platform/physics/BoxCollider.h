#pragma once

#include "platform/physics/Collider.h"

namespace ah {

class BoxCollider : public Collider {
public:
    static void describe(TypeBuilder<BoxCollider>& t);

    // Full edge lengths in the object's local space.
    Vec3 size{1.0f};

    ColliderShape worldShape() const override;
};

} // namespace ah
