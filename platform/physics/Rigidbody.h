#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

namespace ah {

struct BodyEntry;

// Makes its object a moving physics body, shaped by the solid colliders on the same object.
//
// Dynamic (the default): gravity, impulses and contacts move it, and each physics step writes
// its pose to the object's transform. A pose changed by code (setting the position, or moving
// a parent it hangs under) teleports the body at the next step, keeping its velocity.
// Kinematic: it follows its transform and pushes dynamic bodies, and nothing moves it.
//
// A mass of 0 or less is raised to kMinimumMass: a carried item is given mass 0 and must stay
// a dynamic body that the hand can move, not turn into level geometry.
class Rigidbody : public Component {
public:
    static constexpr float kMinimumMass = 0.001f;

    static void describe(TypeBuilder<Rigidbody>& t);

    float mass() const { return mass_; }
    void setMass(float mass);
    // Fraction of velocity lost per second, as 1 / (1 + drag * dt) per step.
    float drag() const { return drag_; }
    void setDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void setAngularDrag(float drag);
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool on);
    bool isKinematic() const { return isKinematic_; }
    void setKinematic(bool kinematic);

    // Metres per second. A kinematic body reports how its transform moved in the last step;
    // setting it, or an impulse, does nothing to a kinematic body.
    Vec3 velocity() const;
    void setVelocity(Vec3 velocity);
    void addImpulse(Vec3 impulse);
    void addImpulseAtPoint(Vec3 impulse, Vec3 worldPoint);

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    friend class PhysicsScene;
    void changed();

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    // The velocity while the body is not simulated (inactive or without a solid collider).
    Vec3 restingVelocity_{0.0f};
    BodyEntry* entry_ = nullptr;
};

} // namespace ah
