#pragma once

// Private to platform/physics: the library side of PhysicsWorld. It owns every library object,
// knows which collider and body each one stands for, and keeps them in step with the scene.
#include "platform/physics/CastQueries.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RayGrid.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace ah {

class Collider;
class Log;
class Rigidbody;
class SceneObject;

class PhysicsScene {
public:
    PhysicsScene(const LayerTable& layerCollisions, Log& log);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    void addCollider(Collider& collider);
    // Returns the id the collider had, so its meetings can be ended.
    std::uint64_t removeCollider(Collider& collider);
    void addBody(Rigidbody& rigidbody);
    void removeBody(Rigidbody& rigidbody);
    // Mass, drag, gravity or the kinematic flag changed.
    void bodyChanged(Rigidbody& rigidbody);
    Vec3 bodyVelocity(const Rigidbody& rigidbody) const;
    void setBodyVelocity(Rigidbody& rigidbody, Vec3 velocity);
    void applyImpulse(Rigidbody& rigidbody, Vec3 impulse, const Vec3* worldPoint);

    // One fixed step: poses from the scene, simulation, poses back to the scene.
    void step(float dt);
    // Every trigger meeting the last step found, sorted.
    std::vector<OverlapPair> triggerOverlaps() const;

    const CastQueries& casts() const { return casts_; }
    // Moves the library capsule to where the body's object now is.
    void placeCharacter(ColliderEntry& self);

    bool layersCollide(int a, int b) const { return ah::layersCollide(layerCollisions_, a, b); }

private:
    class LayerDispatcher;

    ObjectEntry& entryOf(SceneObject& object);
    // Forgets an object that no longer has a collider or a body in the world.
    void releaseIfEmpty(SceneObject& object);
    void refreshObject(SceneObject& object);
    void detachCollider(ColliderEntry& entry);
    void attachCollider(ColliderEntry& entry, BodyEntry* body);
    void detachBody(BodyEntry& body);
    void attachBody(BodyEntry& body);
    void configureBody(BodyEntry& body);
    void addStandalone(ColliderEntry& entry, int flags, int group, int mask);
    void syncBeforeStep();
    void syncAfterStep();
    void wakeBodiesNear(const btCollisionObject& moved);
    // Tells the ray grid where a standalone collider's, or a body's parts', bounds now are.
    void placeInGrid(ColliderEntry& entry);
    void placeInGrid(BodyEntry& body);

    const LayerTable& layerCollisions_;
    Log& log_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_; // registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    std::unordered_map<SceneObject*, std::unique_ptr<ObjectEntry>> objects_;
    std::vector<ObjectEntry*> moved_; // objects whose transform moved since the last step
    RayGrid grid_;
    CastQueries casts_;
    std::uint64_t nextId_ = 1;
};

} // namespace ah
