#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/ColliderShape.h"

#include <vector>

namespace ah {

class Rigidbody;
struct ColliderEntry;

// The physical shape of a scene object: solid (bodies and character bodies bump into it) or a
// trigger volume (things pass through it and both sides are told, see PhysicsWorld).
//
// What a solid collider is depends on its object: with an active Rigidbody on the same object
// it is part of that body; without one it is static level geometry, which still follows its
// object's transform (an animated door swings its collider with it). Static colliders never
// meet each other, not even when code moves them.
//
// The designer values below and the object's scale are read when the collider joins the
// physics world, that is when it is activated; to change them, disable the collider first.
class Collider : public Component {
public:
    bool isTrigger = false;
    // Offset of the shape from the object's origin, in the object's local space.
    Vec3 center{0.0f};
    // Level geometry the navigation bake may walk on. Doors set it false: they are opened by
    // the game, so the navigation mesh must run through their doorway.
    bool navigationStatic = true;

    // The Rigidbody this collider moves with, or null for static geometry.
    Rigidbody* attachedRigidbody() const;
    // The shape in world units (scale applied) and where it is now.
    virtual ColliderShape worldShape() const = 0;
    virtual ShapePose worldPose() const;
    // Solid, static, enabled level geometry marked navigationStatic.
    bool bakesIntoNavigation() const;
    void appendWorldTriangles(std::vector<Vec3>& vertices, std::vector<int>& triangles) const;

protected:
    template <class T> static void describeCollider(TypeBuilder<T>& t);
    void onActivated() override;
    void onDeactivated() override;
    Vec3 worldScale() const;

    // Set by the physics world while the collider takes part in it.
    ColliderEntry* entry_ = nullptr;

private:
    friend class PhysicsScene;
};

template <class T> void Collider::describeCollider(TypeBuilder<T>& t) {
    t.field("isTrigger", static_cast<bool T::*>(&Collider::isTrigger))
        .field("center", static_cast<Vec3 T::*>(&Collider::center))
        .field("navigationStatic", static_cast<bool T::*>(&Collider::navigationStatic));
}

} // namespace ah
