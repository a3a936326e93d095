/*
 * Turns a displacement requested by code into a swept capsule move and records the result. move()
 * first puts the registered capsule where the object now stands, lets CharacterMover find the end
 * position, writes that back to the transform and queues the touches as events. The flags it
 * stores feed the next move, which is told through isGrounded() whether the body stood on
 * something.
 */
#include "platform/physics/CharacterBody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/CharacterMover.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

namespace ah {

void CharacterBody::describe(TypeBuilder<CharacterBody>& t) {
    t.field("center", static_cast<Vec3 CharacterBody::*>(&Collider::center))
        .field("radius", &CharacterBody::radius)
        .field("height", &CharacterBody::height)
        .field("stepOffset", &CharacterBody::stepOffset)
        .field("slopeLimit", &CharacterBody::slopeLimit)
        .field("skinWidth", &CharacterBody::skinWidth);
}

CharacterBody::CharacterBody() {
    // A walking body is neither a volume nor level geometry.
    isTrigger = false;
    navigationStatic = false;
}

ColliderShape CharacterBody::worldShape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    // A zero radius becomes 0.001 and the height is at least two radii: radius 0.5 with height 0.6
    // gives height 1.0, a plain sphere.
    shape.radius = std::max(std::abs(radius), 0.001f);
    shape.height = std::max(std::abs(height), 2.0f * shape.radius);
    return shape;
}

ShapePose CharacterBody::worldPose() const {
    const Transform& t = transform();
    return {t.position() + t.rotation() * center, kIdentity};
}

CollisionFlags CharacterBody::move(Vec3 displacement) {
    PhysicsWorld& world = engine().system<PhysicsWorld>();
    ColliderEntry* entry = world.scene_ != nullptr ? entry_ : nullptr;
    // A refused move leaves lastFlags_ and velocity_ alone, so isGrounded() still answers for the
    // move before it.
    if (entry == nullptr || entry->role != ColliderRole::Character ||
        !std::isfinite(displacement.x) || !std::isfinite(displacement.y) ||
        !std::isfinite(displacement.z)) {
        return CollisionFlags::None;
    }
    // The object may have been put somewhere by code since the last move.
    world.scene_->placeCharacter(*entry);
    const Vec3 start = worldPose().position;
    const CharacterMove result = CharacterMover(world.scene_->casts(), *entry, *this)
                                     .move(start, displacement, isGrounded());
    // Shifted by the difference, because the capsule's centre may sit away from the object's
    // origin.
    transform().setPosition(transform().position() + (result.center - start));
    world.scene_->placeCharacter(*entry);

    // Touches report the velocity from before this move, so it is saved ahead of the overwrite.
    const Vec3 before = velocity_;
    const float dt = time().deltaTime();
    velocity_ = dt > 0.0f ? (result.center - start) / dt : Vec3(0.0f);
    lastFlags_ = result.flags;
    const float length = glm::length(displacement);
    const Vec3 direction = length > 0.0f ? displacement / length : Vec3(0.0f);
    for (const CharacterTouch& t : result.touches) {
        world.events_->queueTouch(*this, *t.collider,
                                  {t.collider, t.point, t.normal, direction, length, before});
    }
    return lastFlags_;
}

} // namespace ah
