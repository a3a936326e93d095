#pragma once

// Private to platform/physics: what each library object stands for. A collision object's user
// pointer holds its ColliderEntry (a standalone collider) or its BodyEntry (a rigid body),
// told apart by its user index; a shape's user pointer holds the ColliderEntry it was made for.
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/RayGrid.h"

#include <array>
#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <memory>
#include <vector>

namespace ah {

class Collider;
class Rigidbody;
class SceneObject;
struct BodyEntry;

inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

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

// Everything the world holds for one scene object. It watches the object's transform, so a
// step syncs only what moved since the last one and never looks at resting level geometry.
struct ObjectEntry final : TransformWatcher {
    explicit ObjectEntry(std::vector<ObjectEntry*>& movedList) : moved(movedList) {}
    void transformMoved(Transform&) override {
        if (!isMoved) {
            isMoved = true;
            moved.push_back(this);
        }
    }

    std::vector<ColliderEntry*> colliders; // registration order
    BodyEntry* body = nullptr;
    std::vector<ObjectEntry*>& moved;
    bool isMoved = false;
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

using LayerTable = std::array<std::uint32_t, 32>;

bool layersCollide(const LayerTable& table, int a, int b);
// The collider a library object (and, for a body, its child shape or index) stands for.
ColliderEntry* colliderOf(const btCollisionObject* object, const btCollisionShape* shape,
                          int childIndex);
// Where the library has the collider's shape now (it moves there at each step).
ShapePose libraryPose(const ColliderEntry& entry);
int layerOfObject(const btCollisionObject* object);
const SceneObject* sceneObjectOf(const btCollisionObject* object);
// A library normal as a unit world vector (zero if it has no length).
Vec3 worldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* object);

} // namespace ah
