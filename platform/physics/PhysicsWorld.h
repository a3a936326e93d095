#pragma once

#include "platform/engine/EngineSystem.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/Math.h"
#include "platform/physics/RayHit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace ah {

class Engine;
class Collider;
class PhysicsEvents;
class PhysicsScene;

// The physics of the scene in play. Each fixed step it takes the poses that code gave to
// static colliders, kinematic bodies and moved dynamic bodies, simulates one step, writes the
// dynamic bodies' poses back to their transforms, and then reports: first trigger volumes
// entered and left, then what character bodies ran into.
//
// Trigger volumes. A trigger meets any other collider (solid or trigger) on another object,
// as long as at least one of the two moves with a Rigidbody or is a CharacterBody; two static
// colliders never meet. Every collider counts on its own: an object with two colliders in a
// volume is reported twice. Enter and leave always come in pairs:
//   - a collider that stops taking part while inside (its component disabled, its object
//     hidden or destroyed) leaves every volume at once, inside the call that disabled,
//     hid or destroyed it, while both colliders are still whole;
//   - a collider that takes part again and is inside a volume enters it at the next step;
//   - loading a scene, or shutting down, ends every meeting silently: the components being
//     unloaded are gone.
// The components told are the enabled TriggerListener components of both objects. Meetings
// come from the step's own contact tests, made where things stood as the step began: a thing
// moving faster than a volume is deep per step (0.02 s) can pass it unseen, so volumes that
// thrown items must enter are best half a metre deep along the throw.
//
// Rays and casts ignore a collider that contains their starting point (a camera inside the
// player's capsule sees past it) and, for sphere casts, one the starting sphere overlaps.
class PhysicsWorld : public EngineSystem {
public:
    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);
    // Whether rays and casts stop at trigger volumes unless a cast says otherwise.
    bool raysHitTriggers() const { return raysHitTriggers_; }
    void setRaysHitTriggers(bool hit) { raysHitTriggers_ = hit; }
    // Every layer except the one named "Ignore Raycast".
    LayerMask defaultRayLayers() const;
    // Which layers' bodies touch (and enter each other's triggers); all pairs do by default.
    // A change reaches pairs already touching once they have parted.
    void setLayersCollide(int layerA, int layerB, bool collide);
    bool layersCollide(int layerA, int layerB) const;

    // The first collider on `mask` that the ray meets within maxDistance.
    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                  TriggerQuery triggers = TriggerQuery::UseGlobal) const;
    // A sphere of `radius` moved from origin along direction (normalised here).
    std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     LayerMask mask,
                                     TriggerQuery triggers = TriggerQuery::UseGlobal) const;

    void onFixedStep(float dt) override;
    void onSceneUnloading() override;
    void onSceneLoaded() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterBody;
    bool hitsTriggers(TriggerQuery query) const;
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);

    Engine& engine_;
    std::array<std::uint32_t, 32> layerCollisions_;
    std::unique_ptr<PhysicsEvents> events_;
    std::unique_ptr<PhysicsScene> scene_;
    bool raysHitTriggers_ = true;
    bool unloading_ = false;
};

} // namespace ah
