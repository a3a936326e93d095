/*
 * Holds what the collider kinds share: their place in the world, their link to a Rigidbody, and
 * joining and leaving PhysicsWorld on activation and deactivation.
 */
#include "platform/physics/Collider.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace ah {

Rigidbody* Collider::attachedRigidbody() const {
    Rigidbody* body = object().getComponent<Rigidbody>();
    // A disabled Rigidbody counts as none here.
    return body != nullptr && body->isActiveAndEnabled() ? body : nullptr;
}

ShapePose Collider::worldPose() const {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    // The offset is scaled before it is turned, because it is given in local space.
    return {t.position() + rotation * (center * t.lossyScale()), rotation};
}

Vec3 Collider::worldScale() const {
    return transform().lossyScale();
}

bool Collider::bakesIntoNavigation() const {
    // Stricter than attachedRigidbody(): even a disabled Rigidbody keeps the collider out of the
    // bake.
    return isActiveAndEnabled() && !isTrigger && navigationStatic &&
           object().getComponent<Rigidbody>() == nullptr;
}

void Collider::appendWorldTriangles(std::vector<Vec3>& vertices,
                                    std::vector<int>& triangles) const {
    appendShapeTriangles(worldShape(), worldPose(), vertices, triangles);
}

void Collider::onActivated() {
    engine().system<PhysicsWorld>().addCollider(*this);
}

void Collider::onDeactivated() {
    engine().system<PhysicsWorld>().removeCollider(*this);
}

} // namespace ah
