#pragma once

// Private to platform/physics: the library side of PhysicsWorld. It owns every library object,
// knows which collider and body each one stands for, and keeps them in step with the scene.
#include "platform/engine/Math.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RayGrid.h"
#include "platform/physics/RayHit.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace ah {

class Collider;
class Log;
class Rigidbody;
class SceneObject;
struct BodyEntry;

// What a collider is in the library world right now.
enum class ColliderRole { Static, Trigger, Character, BodyPart, Inert };

struct ColliderEntry {
    Collider* collider = nullptr;
    std::uint64_t id = 0; // registration order: ties and event order never depend on addresses
    ColliderRole role = ColliderRole::Inert;
    ColliderShape shapeDesc;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object; // for every role but BodyPart and Inert
    BodyEntry* body = nullptr;                 // the body it moves with, if any
    ShapePose synced;                          // the pose last given to `object`
    bool warned = false;                       // about a mesh that a body cannot use
    // Its bounds as rays see them, and the ray grid's cubes it is kept in.
    Vec3 boundsLow{0.0f};
    Vec3 boundsHigh{0.0f};
    GridSpan cells;
    std::uint64_t rayStamp = 0; // the last ray walk that looked at it
    int layer() const;
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    std::uint64_t id = 0;
    // The colliders shaping it and where each sits in the body. A single collider at the
    // body's origin shapes it alone, several go into `compound`.
    std::vector<ColliderEntry*> parts;
    std::vector<btTransform> offsets;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body; // null while no solid collider shapes it
    ShapePose written;                 // the object's pose as the last step left it (read back)
    ShapePose simulated;               // the library's pose that was last written to the object
    Vec3 angularVelocity{0.0f};        // kept while `body` is rebuilt
    int layer() const;
};

// Two colliders that overlap, at least one of them a trigger; idA < idB.
struct OverlapPair {
    std::uint64_t idA = 0;
    std::uint64_t idB = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    friend bool operator<(const OverlapPair& l, const OverlapPair& r) {
        return l.idA != r.idA ? l.idA < r.idA : l.idB < r.idB;
    }
    friend bool operator==(const OverlapPair& l, const OverlapPair& r) {
        return l.idA == r.idA && l.idB == r.idB;
    }
};

struct SweepHit {
    float fraction = 1.0f;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    ColliderEntry* other = nullptr;
};

class PhysicsScene {
public:
    PhysicsScene(const std::array<std::uint32_t, 32>& layerCollisions, Log& log);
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

    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, std::uint32_t mask,
                                  bool hitTriggers) const;
    std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     std::uint32_t mask, bool hitTriggers) const;

    // For character bodies: the first solid thing the body's capsule meets moving from one
    // centre to another, ignoring what it is leaving; and how deep it sits in things now.
    std::optional<SweepHit> sweepCharacter(const ColliderEntry& self, Vec3 from, Vec3 to) const;
    // The push that takes the capsule at `center` out of the deepest thing it overlaps.
    Vec3 characterPenetration(const ColliderEntry& self, Vec3 center) const;
    // Moves the library capsule to where the body's object now is.
    void placeCharacter(ColliderEntry& self);

    bool layersCollide(int a, int b) const;
    // The collider a library object (and, for a body, its child shape) stands for.
    static ColliderEntry* colliderOf(const btCollisionObject* object, const btCollisionShape* shape,
                                     int childIndex);
    // Where the library has the collider's shape now (it moves there at each step).
    static ShapePose libraryPose(const ColliderEntry& entry);

private:
    class LayerDispatcher;

    BodyEntry* bodyOn(const SceneObject& object) const;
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
    bool overlapsAtStart(const btCollisionShape& probe, const btTransform& at,
                         const ColliderEntry& entry) const;

    const std::array<std::uint32_t, 32>& layerCollisions_;
    Log& log_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    std::vector<std::unique_ptr<ColliderEntry>> colliders_; // registration order
    std::vector<std::unique_ptr<BodyEntry>> bodies_;
    RayGrid grid_;
    std::uint64_t nextId_ = 1;
};

} // namespace ah
