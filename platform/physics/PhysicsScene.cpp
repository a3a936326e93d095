/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world and steps it. Whatever changes
 * an object's make-up goes through refreshObject, which takes its library objects out of the world
 * and builds them again in their proper roles. A step writes the moves made by other code into the
 * library, simulates, and writes the resulting body poses back to the transforms; triggerOverlaps
 * then reads the contacts that are left. The ray grid is updated beside the world whenever a
 * collider is placed, moved or removed.
 */
#include "platform/physics/PhysicsScene.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/TriangleMesh.h"

#include <algorithm>
#include <cmath>

namespace ah {

namespace {

// Who meets whom in the step. Static geometry meets dynamic bodies and moving triggers;
// kinematic things (bodies and character capsules) meet dynamic bodies and triggers; two
// static things (a static trigger included) never meet. Triggers push nothing: their contacts
// only tell PhysicsScene::triggerOverlaps who is inside.
constexpr int kStaticGroup = 1;
// One bit per group, so that masks can be joined with |. Bullet pairs two objects only if each
// one's mask holds the other's group: a kinematic thing (4) is missing from the static mask 2 | 8
// = 10, so those two never pair.
constexpr int kDynamicGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kMovingTriggerGroup = 8;
constexpr int kStaticTriggerGroup = 16;
// The sum of the group bits above: 1 + 2 + 4 + 8 + 16 = 31. A new group must be added here too, or
// dynamic bodies and moving triggers will miss it.
constexpr int kAllGroups = 31;
constexpr int kStaticMask = kDynamicGroup | kMovingTriggerGroup;
constexpr int kKinematicMask = kDynamicGroup | kMovingTriggerGroup | kStaticTriggerGroup;
constexpr int kMovingTriggerMask = kAllGroups;
constexpr int kStaticTriggerMask = kDynamicGroup | kKinematicGroup | kMovingTriggerGroup;

// Lower bound for half extents and radii, so that a collider scaled to zero still has a volume.
constexpr float kMinimumExtent = 0.001f;
constexpr float kDefaultMargin = 0.04f;

ShapePose objectPose(const SceneObject& object) {
    return {object.transform().position(), object.transform().rotation()};
}

// Per-step loss 1 / (1 + drag * dt), as the library's per-second damping factor.
float dampingFor(float drag) {
    // Bullet multiplies velocity by (1 - damping)^dt, so the loss per step is raised to 1 / dt to
    // cancel that. With a step of 0.02 and a drag of 5, a step keeps 1 / 1.1 = 0.909, a second
    // keeps 0.909^50 = 0.0085, and the damping is 0.9915. A negative drag counts as none.
    const float dt = Time::kFixedStep;
    const float keptPerStep = 1.0f / (1.0f + std::max(0.0f, drag) * dt);
    return std::clamp(1.0f - std::pow(keptPerStep, 1.0f / dt), 0.0f, 1.0f);
}

// Returns null for a mesh without a whole triangle. For a mesh, `triangles` receives the data that
// the shape goes on reading, so it must live as long as the shape; the other kinds leave it alone.
std::unique_ptr<btCollisionShape> makeShape(const ColliderShape& desc,
                                            std::unique_ptr<btTriangleMesh>& triangles) {
    switch (desc.kind) {
    case ColliderShape::Kind::Box: {
        const Vec3 half = glm::max(desc.halfExtents, Vec3(kMinimumExtent));
        auto box = std::make_unique<btBoxShape>(toBt(half));
        // The margin sits inside the box; a thin box needs a thinner one.
        box->setMargin(std::min(kDefaultMargin, 0.5f * std::min({half.x, half.y, half.z})));
        return box;
    }
    case ColliderShape::Kind::Sphere:
        return std::make_unique<btSphereShape>(std::max(desc.radius, kMinimumExtent));
    case ColliderShape::Kind::Capsule: {
        const float radius = std::max(desc.radius, kMinimumExtent);
        // Bullet's capsule height is just the straight part between the caps: a height of 1.8 with
        // a radius of 0.3 gives 1.2. A capsule lower than its two caps becomes a sphere.
        return std::make_unique<btCapsuleShape>(radius,
                                                std::max(0.0f, desc.height - 2.0f * radius));
    }
    case ColliderShape::Kind::Mesh: {
        if (desc.mesh == nullptr || desc.mesh->triangles.size() < 3) {
            return nullptr;
        }
        triangles = std::make_unique<btTriangleMesh>(true, false);
        const auto& v = desc.mesh->vertices;
        const auto& t = desc.mesh->triangles;
        // Stops before an incomplete last triple: seven indices give two triangles. The scale is
        // worked into the vertices, because the pose given to the library holds only position and
        // rotation.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
            triangles->addTriangle(toBt(v[static_cast<std::size_t>(t[i])] * desc.meshScale),
                                   toBt(v[static_cast<std::size_t>(t[i + 1])] * desc.meshScale),
                                   toBt(v[static_cast<std::size_t>(t[i + 2])] * desc.meshScale));
        }
        return std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
    }
    return nullptr;
}

} // namespace

// Adds two refusals to the library's own test: colliders of the same scene object never meet, and
// neither do layers that the table keeps apart. A refused pair gets no contacts, so it reaches
// neither the solver nor triggerOverlaps.
class PhysicsScene::LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* configuration, const PhysicsScene& scene)
        : btCollisionDispatcher(configuration), scene_(scene) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) &&
               sceneObjectOf(a) != sceneObjectOf(b) &&
               scene_.layersCollide(layerOfObject(a), layerOfObject(b));
    }

private:
    const PhysicsScene& scene_;
};

// The world keeps plain pointers to the configuration, dispatcher, broad phase and solver, so they
// are built before it and must outlive it. The dispatcher gets this scene while it is still under
// construction and therefore just stores the reference.
PhysicsScene::PhysicsScene(const LayerTable& layerCollisions, Log& log)
    : layerCollisions_(layerCollisions), log_(log),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<LayerDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())),
      casts_(*world_, grid_, layerCollisions) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static and trigger objects are moved by hand (see syncBeforeStep), so only moving
    // things need their bounds refreshed every step.
    world_->setForceUpdateAllAabbs(false);
}

// The scene objects and their Rigidbody components must still be alive here: detachBody stores
// velocities in the component, and the transforms are told to forget watchers that are about to be
// freed.
PhysicsScene::~PhysicsScene() {
    // The world must let go of every object before any of them is freed.
    for (auto& body : bodies_) {
        detachBody(*body);
    }
    for (auto& entry : colliders_) {
        detachCollider(*entry);
    }
    for (auto& [object, entry] : objects_) {
        object->transform().setWatcher(nullptr);
    }
}

Vec3 PhysicsScene::gravity() const {
    return fromBt(world_->getGravity());
}

void PhysicsScene::setGravity(Vec3 gravity) {
    world_->setGravity(toBt(gravity));
    for (auto& body : bodies_) {
        if (body->body != nullptr) {
            body->body->activate(true);
        }
    }
}

// Creates the entry on first use and starts watching the transform. The entry sits behind a
// unique_ptr, so the watcher pointer and the pointers in moved_ stay valid when the map grows.
ObjectEntry& PhysicsScene::entryOf(SceneObject& object) {
    auto [it, added] = objects_.try_emplace(&object);
    if (added) {
        it->second = std::make_unique<ObjectEntry>(moved_);
        object.transform().setWatcher(it->second.get());
    }
    return *it->second;
}

void PhysicsScene::releaseIfEmpty(SceneObject& object) {
    auto it = objects_.find(&object);
    if (it == objects_.end() || !it->second->colliders.empty() || it->second->body != nullptr) {
        return;
    }
    object.transform().setWatcher(nullptr);
    // An object that moved since the last step is still listed here; left in the list,
    // syncBeforeStep would follow a freed pointer.
    std::erase(moved_, it->second.get());
    objects_.erase(it);
}

// The shape is built once, here, and reused by later refreshes. A collider without a shape stays
// registered but inert, so it can still be removed in the ordinary way.
void PhysicsScene::addCollider(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
    // Colliders and bodies draw from the same counter, so an id is never shared between the two.
    entry->id = nextId_++;
    entry->shapeDesc = collider.worldShape();
    entry->shape = makeShape(entry->shapeDesc, entry->triangles);
    if (entry->shape == nullptr) {
        log_.error("The collider on " + collider.object().path() +
                   " has no triangles and takes no part in physics");
    } else {
        entry->shape->setUserPointer(entry.get());
    }
    collider.entry_ = entry.get();
    entryOf(collider.object()).colliders.push_back(entry.get());
    colliders_.push_back(std::move(entry));
    refreshObject(collider.object());
}

// Returns the id the collider had, since its entry is freed on return, or 0 if it was not
// registered.
std::uint64_t PhysicsScene::removeCollider(Collider& collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& e) { return e->collider == &collider; });
    if (it == colliders_.end()) {
        return 0;
    }
    // Held in a local until the end, because the body's parts and compound point to this entry and
    // its shape until refreshObject has detached the body.
    std::unique_ptr<ColliderEntry> entry = std::move(*it);
    colliders_.erase(it);
    detachCollider(*entry);
    collider.entry_ = nullptr;
    std::erase(entryOf(collider.object()).colliders, entry.get());
    // A body it shaped is rebuilt without it; the entry lives until then.
    refreshObject(collider.object());
    releaseIfEmpty(collider.object());
    return entry->id;
}

void PhysicsScene::addBody(Rigidbody& rigidbody) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->id = nextId_++;
    rigidbody.entry_ = entry.get();
    entryOf(rigidbody.object()).body = entry.get();
    bodies_.push_back(std::move(entry));
    // Colliders already on the object, so far standing alone as static geometry, are taken up as
    // parts of the new body.
    refreshObject(rigidbody.object());
}

void PhysicsScene::removeBody(Rigidbody& rigidbody) {
    auto it = std::find_if(bodies_.begin(), bodies_.end(),
                           [&](const auto& b) { return b->rigidbody == &rigidbody; });
    if (it == bodies_.end()) {
        return;
    }
    std::unique_ptr<BodyEntry> entry = std::move(*it);
    bodies_.erase(it);
    // The linear velocity is saved in the component and would carry over to a later addBody; the
    // spin is lost with the entry.
    detachBody(*entry);
    rigidbody.entry_ = nullptr;
    entryOf(rigidbody.object()).body = nullptr;
    // Its colliders become static geometry where the body left them.
    refreshObject(rigidbody.object());
    releaseIfEmpty(rigidbody.object());
}

void PhysicsScene::bodyChanged(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody.entry_;
    // With no library body there is nothing to adjust; attachBody reads the settings when it
    // builds one.
    if (entry == nullptr || entry->body == nullptr) {
        return;
    }
    if (entry->body->isKinematicObject() != rigidbody.isKinematic()) {
        // The world sorts bodies into moving and not moving when they join it.
        refreshObject(rigidbody.object());
        return;
    }
    configureBody(*entry);
}

Vec3 PhysicsScene::bodyVelocity(const Rigidbody& rigidbody) const {
    const BodyEntry* entry = rigidbody.entry_;
    if (entry != nullptr && entry->body != nullptr) {
        return fromBt(entry->body->getLinearVelocity());
    }
    // While no solid collider shapes the body, its velocity is kept in the component, and
    // attachBody hands it to the library body later.
    return rigidbody.restingVelocity_;
}

void PhysicsScene::setBodyVelocity(Rigidbody& rigidbody, Vec3 velocity) {
    // A kinematic body's velocity comes from how its object moves, so a velocity set from outside
    // is ignored.
    if (rigidbody.isKinematic()) {
        return;
    }
    BodyEntry* entry = rigidbody.entry_;
    if (entry != nullptr && entry->body != nullptr) {
        entry->body->setLinearVelocity(toBt(velocity));
        entry->body->activate(true);
        return;
    }
    rigidbody.restingVelocity_ = velocity;
}

void PhysicsScene::applyImpulse(Rigidbody& rigidbody, Vec3 impulse, const Vec3* worldPoint) {
    if (rigidbody.isKinematic()) {
        return;
    }
    BodyEntry* entry = rigidbody.entry_;
    if (entry != nullptr && entry->body != nullptr) {
        btRigidBody& body = *entry->body;
        body.activate(true);
        if (worldPoint != nullptr) {
            // Bullet expects the point relative to the centre of mass, not in world space.
            body.applyImpulse(toBt(impulse), toBt(*worldPoint) - body.getCenterOfMassPosition());
        } else {
            body.applyCentralImpulse(toBt(impulse));
        }
        return;
    }
    // Without a library body only the linear part can be kept, and the point is ignored: an
    // impulse of 10 on a mass of 2 adds a velocity of 5.
    rigidbody.restingVelocity_ += impulse / rigidbody.mass();
}

// The order matters. The body goes first because it uses the shapes of its colliders, and the
// colliders are attached before the body because attachBody gathers those that attachCollider
// marked as parts. Velocities survive the rebuild, as detachBody saves them.
void PhysicsScene::refreshObject(SceneObject& object) {
    const ObjectEntry& entries = entryOf(object);
    BodyEntry* body = entries.body;
    if (body != nullptr) {
        detachBody(*body);
    }
    for (ColliderEntry* entry : entries.colliders) {
        detachCollider(*entry);
    }
    for (ColliderEntry* entry : entries.colliders) {
        attachCollider(*entry, body);
    }
    if (body != nullptr) {
        attachBody(*body);
    }
}

// Keeps the shape, so the entry can be attached again. A body part has no object of its own and
// just loses its place in the grid and its link to the body.
void PhysicsScene::detachCollider(ColliderEntry& entry) {
    grid_.remove(entry);
    if (entry.object != nullptr) {
        world_->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    entry.role = ColliderRole::Inert;
    entry.body = nullptr;
}

// Picks the role, and the order of the tests decides: a character stays a character even if marked
// as a trigger, and a trigger on a body becomes an object of its own instead of a part, so it adds
// nothing to the body's shape.
void PhysicsScene::attachCollider(ColliderEntry& entry, BodyEntry* body) {
    if (entry.shape == nullptr) {
        return;
    }
    const Collider& collider = *entry.collider;
    if (dynamic_cast<const CharacterBody*>(&collider) != nullptr) {
        entry.role = ColliderRole::Character;
        addStandalone(entry, btCollisionObject::CF_KINEMATIC_OBJECT, kKinematicGroup,
                      kKinematicMask);
        // addStandalone leaves the object asleep, and Bullet skips a pair when both sides sleep.
        // Awake, the character is still tested against a resting trigger.
        entry.object->forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    if (collider.isTrigger) {
        entry.role = ColliderRole::Trigger;
        entry.body = body;
        if (body != nullptr) {
            addStandalone(entry,
                          btCollisionObject::CF_KINEMATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE,
                          kMovingTriggerGroup, kMovingTriggerMask);
            // Kept awake for the same reason: it rides on a body and must notice static geometry
            // and other sleeping things.
            entry.object->forceActivationState(DISABLE_DEACTIVATION);
        } else {
            addStandalone(entry,
                          btCollisionObject::CF_STATIC_OBJECT |
                              btCollisionObject::CF_NO_CONTACT_RESPONSE,
                          kStaticTriggerGroup, kStaticTriggerMask);
        }
        return;
    }
    if (body != nullptr && entry.shapeDesc.kind != ColliderShape::Kind::Mesh) {
        // Only marks the collider; attachBody puts its shape into the body afterwards.
        entry.role = ColliderRole::BodyPart;
        entry.body = body;
        return;
    }
    // Warned about once per collider, as each refresh of the object comes through here again.
    if (body != nullptr && !entry.warned) {
        entry.warned = true;
        log_.error("The mesh collider on " + collider.object().path() +
                   " stays static: a Rigidbody is shaped by boxes, spheres and capsules");
    }
    entry.role = ColliderRole::Static;
    addStandalone(entry, btCollisionObject::CF_STATIC_OBJECT, kStaticGroup, kStaticMask);
}

// Makes a library object for a collider that is not part of a body. The pose is set before the
// object joins the world, since the broad phase takes its first bounds from it.
void PhysicsScene::addStandalone(ColliderEntry& entry, int flags, int group, int mask) {
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.shape.get());
    object.setCollisionFlags(flags);
    object.setUserPointer(&entry);
    object.setUserIndex(kColliderTag);
    entry.synced = entry.collider->worldPose();
    object.setWorldTransform(toBt(entry.synced));
    world_->addCollisionObject(&object, group, mask);
    // Asleep: the per-step bounds update skips it; it is moved by hand when its object moves.
    // (Things that move with their object are kept awake by the caller.)
    object.setActivationState(ISLAND_SLEEPING);
    placeInGrid(entry);
}

// Reads the pose from the library object, so the transform must be set there before this call.
void PhysicsScene::placeInGrid(ColliderEntry& entry) {
    btVector3 low, high;
    entry.shape->getAabb(entry.object->getWorldTransform(), low, high);
    grid_.place(entry, fromBt(low), fromBt(high));
}

// Each part is placed by itself, at the body's pose combined with the part's offset, because the
// grid holds colliders and not bodies.
void PhysicsScene::placeInGrid(BodyEntry& body) {
    for (std::size_t i = 0; i < body.parts.size(); ++i) {
        btVector3 low, high;
        body.parts[i]->shape->getAabb(body.body->getWorldTransform() * body.offsets[i], low, high);
        grid_.place(*body.parts[i], fromBt(low), fromBt(high));
    }
}

void PhysicsScene::detachBody(BodyEntry& entry) {
    if (entry.body != nullptr) {
        // Saved before the library body goes, so that a rebuild caused by an added collider does
        // not stop a moving body.
        entry.rigidbody->restingVelocity_ = fromBt(entry.body->getLinearVelocity());
        entry.angularVelocity = fromBt(entry.body->getAngularVelocity());
        world_->removeRigidBody(entry.body.get());
        entry.body.reset();
    }
    // Released after the body, which points to it.
    entry.compound.reset();
    entry.parts.clear();
    entry.offsets.clear();
}

void PhysicsScene::attachBody(BodyEntry& entry) {
    SceneObject& object = entry.rigidbody->object();
    const Vec3 scale = object.transform().lossyScale();
    for (ColliderEntry* collider : entryOf(object).colliders) {
        if (collider->body == &entry && collider->role == ColliderRole::BodyPart) {
            entry.parts.push_back(collider);
            // The centre is in the object's own units, so the scale is applied here: a centre of
            // (0, 1, 0) at scale 2 sits at (0, 2, 0). Parts are never turned relative to the body.
            entry.offsets.emplace_back(btQuaternion::getIdentity(),
                                       toBt(collider->collider->center * scale));
        }
    }
    // Nothing solid shapes the body, so `body` stays null and the saved velocities wait for a
    // later refresh.
    if (entry.parts.empty()) {
        return;
    }
    btCollisionShape* shape = entry.parts.front()->shape.get();
    // A lone shape at the origin is used directly. In any other case the offsets need a compound;
    // the body's origin stays the centre of mass, even when the parts sit to one side of it.
    if (entry.parts.size() > 1 || entry.offsets.front().getOrigin() != btVector3(0, 0, 0)) {
        entry.compound =
            std::make_unique<btCompoundShape>(true, static_cast<int>(entry.parts.size()));
        for (std::size_t i = 0; i < entry.parts.size(); ++i) {
            entry.compound->addChildShape(entry.offsets[i], entry.parts[i]->shape.get());
        }
        shape = entry.compound.get();
    }
    // A mass of zero makes the body static for the moment. configureBody must give it its real
    // mass and flags before addRigidBody, which sorts bodies by them.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, shape);
    entry.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *entry.body;
    body.setUserPointer(&entry);
    body.setUserIndex(kBodyTag);
    entry.written = objectPose(object);
    entry.simulated = entry.written;
    body.setWorldTransform(toBt(entry.written));
    // Bullet derives a kinematic body's velocity from the difference between these two transforms;
    // without this line the first step would see a jump from the origin.
    body.setInterpolationWorldTransform(body.getWorldTransform());
    configureBody(entry);
    const bool kinematic = entry.rigidbody->isKinematic();
    if (!kinematic) {
        body.setLinearVelocity(toBt(entry.rigidbody->restingVelocity_));
        body.setAngularVelocity(toBt(entry.angularVelocity));
    }
    world_->addRigidBody(&body, kinematic ? kKinematicGroup : kDynamicGroup,
                         kinematic ? kKinematicMask : kAllGroups);
    placeInGrid(entry);
}

// Applies the component's settings to an existing library body. It serves both a new body that has
// not joined the world and, through bodyChanged, one that is already in it.
void PhysicsScene::configureBody(BodyEntry& entry) {
    const Rigidbody& rigidbody = *entry.rigidbody;
    btRigidBody& body = *entry.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rigidbody.isKinematic()) {
        // Bullet marks a body of zero mass as static in this call, so the flags worked out above
        // are set after it and replace that mark.
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        body.getCollisionShape()->calculateLocalInertia(rigidbody.mass(), inertia);
        body.setMassProps(rigidbody.mass(), inertia);
        body.setCollisionFlags(flags);
        // An ordinary state change has no effect on a body that may never sleep, so the state is
        // forced back before activate; otherwise a body that was kinematic would stay awake for
        // good.
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.activate(true);
    }
    body.updateInertiaTensor();
    body.setDamping(dampingFor(rigidbody.drag()), dampingFor(rigidbody.angularDrag()));
    const int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // The flag keeps the world from giving the body its own gravity when the body joins or when
    // setGravity is called; the zero gravity below would be overwritten without it.
    body.setFlags(rigidbody.useGravity() ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rigidbody.useGravity() ? world_->getGravity() : btVector3(0.0f, 0.0f, 0.0f));
    // A thrown item crosses a thin wall within one step; a swept sphere inside the body
    // stops it at the wall instead.
    btVector3 low, high;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    // Half of the thinnest side of the bounds: a body 0.2 thick is swept once it moves more than
    // 0.1 in a step, with a sphere of radius 0.08 that fits inside it.
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
}

void PhysicsScene::step(float dt) {
    syncBeforeStep();
    // Zero substeps makes Bullet advance once by exactly dt, with no remainder carried over and no
    // interpolated poses.
    world_->stepSimulation(dt, 0);
    syncAfterStep();
}

void PhysicsScene::syncBeforeStep() {
    // What moved, in registration order as ever: the order of these updates shapes the
    // broad phase, and with it the order in which contacts are solved.
    std::vector<ColliderEntry*> movedColliders;
    for (ObjectEntry* object : moved_) {
        // Cleared before the next simulation, so that a later move puts the object on the list
        // again.
        object->isMoved = false;
        movedColliders.insert(movedColliders.end(), object->colliders.begin(),
                              object->colliders.end());
    }
    moved_.clear();
    std::sort(movedColliders.begin(), movedColliders.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->id < b->id; });
    for (ColliderEntry* entry : movedColliders) {
        // Body parts and inert colliders have no object of their own; parts move with their body
        // in the loop below.
        if (entry->object == nullptr) {
            continue;
        }
        const ShapePose pose = entry->collider->worldPose();
        // The object was marked as moved but the collider ended up where the library has it, so
        // nothing needs to be woken or updated.
        if (samePose(pose, entry->synced)) {
            continue;
        }
        // Whatever sleeps where it was or where it goes must notice.
        const bool wakes = entry->role == ColliderRole::Static ||
                           (entry->role == ColliderRole::Trigger && entry->body == nullptr);
        // Has to come before the new transform is set, since it searches around the object's
        // present pose; the second call covers the place it went to.
        if (wakes) {
            wakeBodiesNear(*entry->object);
        }
        entry->synced = pose;
        entry->object->setWorldTransform(toBt(pose));
        // The world does not refresh the bounds of sleeping objects by itself, so the broad phase
        // would keep the old place.
        world_->updateSingleAabb(entry->object.get());
        placeInGrid(*entry);
        if (wakes) {
            wakeBodiesNear(*entry->object);
        }
    }
    for (auto& entry : bodies_) {
        if (entry->body == nullptr) {
            continue;
        }
        const ShapePose pose = objectPose(entry->rigidbody->object());
        btRigidBody& body = *entry->body;
        if (entry->rigidbody->isKinematic()) {
            // The step derives the kinematic velocity from this move.
            body.setWorldTransform(toBt(pose));
            // The grid is touched only on a real move, and after the transform above, because
            // placeInGrid reads the pose from the body.
            if (!samePose(pose, entry->written)) {
                placeInGrid(*entry);
            }
            entry->written = pose;
            continue;
        }
        // Compared with the pose read back from the object, not with the library's: a transform
        // may return slightly other numbers than it was given, and that must not pass for a
        // teleport.
        if (samePose(pose, entry->written)) {
            continue;
        }
        // Code moved it: a teleport that keeps the velocity.
        body.setWorldTransform(toBt(pose));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        entry->written = pose;
        // Moved along with `written`, so that syncAfterStep does not take the teleport itself for
        // a result of the simulation.
        entry->simulated = pose;
        placeInGrid(*entry);
    }
}

void PhysicsScene::syncAfterStep() {
    for (auto& entry : bodies_) {
        // For a kinematic body the scene object leads and the library follows, so nothing is
        // written back.
        if (entry->body == nullptr || entry->rigidbody->isKinematic()) {
            continue;
        }
        const btTransform& t = entry->body->getWorldTransform();
        const ShapePose simulated{fromBt(t.getOrigin()), fromBt(t.getRotation())};
        // A resting body leaves its transform alone, so its object is not marked as moved and
        // costs nothing in the next sync.
        if (samePose(simulated, entry->simulated)) {
            continue;
        }
        Transform& transform = entry->rigidbody->object().transform();
        // Writing the transform also marks the object as moved, and that is how triggers on this
        // body get to follow it in the next syncBeforeStep.
        transform.setPosition(simulated.position);
        transform.setRotation(simulated.rotation);
        entry->simulated = simulated;
        entry->written = objectPose(entry->rigidbody->object());
        // Rays and casts made before the next step see it where it now is.
        world_->updateSingleAabb(entry->body.get());
        placeInGrid(*entry);
    }
}

// Works on bounds alone, so it may also wake a body that is close without touching. It looks where
// the object is at the time of the call.
void PhysicsScene::wakeBodiesNear(const btCollisionObject& moved) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            // The broad phase returns standalone colliders as well; the index picks out rigid
            // bodies, and kinematic ones never sleep anyway.
            if (object->getUserIndex() == kBodyTag && !object->isStaticOrKinematicObject()) {
                object->activate(true);
            }
            return true;
        }
    } waker;
    btVector3 low, high;
    moved.getCollisionShape()->getAabb(moved.getWorldTransform(), low, high);
    broadphase_->aabbTest(low, high, waker);
}

std::vector<OverlapPair> PhysicsScene::triggerOverlaps() const {
    // The step's own contacts: every pair with a trigger in it was tested there (a pair of
    // sleeping things keeps its last contacts, so what sleeps inside stays inside).
    std::vector<OverlapPair> pairs;
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const btCollisionObject* objectA = manifold->getBody0();
        const btCollisionObject* objectB = manifold->getBody1();
        // Triggers are the objects without contact response, so a pair in which both respond is an
        // ordinary collision.
        if (objectA->hasContactResponse() && objectB->hasContactResponse()) {
            continue;
        }
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet also keeps points for shapes that are near but still apart; a positive
            // distance is such a gap and not an overlap.
            if (point.getDistance() > 0.0f) {
                continue;
            }
            // With no child shape at hand, the point's index tells which part of a compound was
            // hit. Index 0 belongs to the first body of the manifold and index 1 to the second.
            const ColliderEntry* a = colliderOf(objectA, nullptr, point.m_index0);
            const ColliderEntry* b = colliderOf(objectB, nullptr, point.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            if (a->id > b->id) {
                std::swap(a, b);
            }
            pairs.push_back({a->id, b->id, a->collider, b->collider});
        }
    }
    // PhysicsEvents::update needs this order, and unique removes only neighbours. Four contact
    // points between colliders 3 and 7 give four pairs (3, 7), of which one remains.
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

void PhysicsScene::placeCharacter(ColliderEntry& self) {
    if (self.object == nullptr) {
        return;
    }
    // Recording the pose here makes the next syncBeforeStep skip the character unless it moves
    // again. The world and the grid are updated at once, so queries made before that step find it
    // in its new place.
    self.synced = self.collider->worldPose();
    self.object->setWorldTransform(toBt(self.synced));
    world_->updateSingleAabb(self.object.get());
    placeInGrid(self);
}

} // namespace ah
