#pragma once

#include "platform/physics/Collider.h"
#include "platform/physics/CollisionFlags.h"

namespace ah {

// An upright capsule moved only by code: move() sweeps it through the world, sliding along
// what it meets, stepping up ledges no higher than stepOffset and refusing to climb slopes
// steeper than slopeLimit. It is solid to dynamic bodies and rays, and it enters trigger
// volumes. It stays upright whatever its object's rotation (only its centre offset turns with
// the object) and ignores the object's scale.
//
// What a move ran into is told to the BodyTouchListener components of its object after the
// physics step of the fixed step the move was made in (a move made in a frame, after the next).
class CharacterBody : public Collider {
public:
    static void describe(TypeBuilder<CharacterBody>& t);

    CharacterBody();

    float radius = 0.5f;
    float height = 2.0f; // end to end
    float stepOffset = 0.3f;
    float slopeLimit = 45.0f; // degrees
    // The gap the capsule keeps from what it touches.
    float skinWidth = 0.01f;

    CollisionFlags move(Vec3 displacement);
    // Whether the last move touched ground below.
    bool isGrounded() const { return hasFlag(lastFlags_, CollisionFlags::Below); }
    CollisionFlags lastFlags() const { return lastFlags_; }
    // How far the last move went, divided by the frame time it was made in.
    Vec3 velocity() const { return velocity_; }

    ColliderShape worldShape() const override;
    ShapePose worldPose() const override;

private:
    CollisionFlags lastFlags_ = CollisionFlags::None;
    Vec3 velocity_{0.0f};
};

} // namespace ah
