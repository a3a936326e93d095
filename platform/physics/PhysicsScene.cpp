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

// Who meets whom in the simulation. Static geometry only meets dynamic bodies, kinematic
// things (bodies and character capsules) only push dynamic ones, and trigger volumes take no
// part at all: their meetings are found after the step, by PhysicsScene::triggerOverlaps.
constexpr int kStaticGroup = 1;
constexpr int kDynamicGroup = 2;
constexpr int kKinematicGroup = 4;
constexpr int kTriggerGroup = 8;

// What a library object's user pointer holds.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

constexpr float kMinimumExtent = 0.001f;
constexpr float kDefaultMargin = 0.04f;

ShapePose objectPose(const SceneObject& object) {
    return {object.transform().position(), object.transform().rotation()};
}

// Per-step loss 1 / (1 + drag * dt), as the library's per-second damping factor.
float dampingFor(float drag) {
    const float dt = Time::kFixedStep;
    const float keptPerStep = 1.0f / (1.0f + std::max(0.0f, drag) * dt);
    return std::clamp(1.0f - std::pow(keptPerStep, 1.0f / dt), 0.0f, 1.0f);
}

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
        return std::make_unique<btCapsuleShape>(radius, std::max(0.0f, desc.height - 2.0f * radius));
    }
    case ColliderShape::Kind::Mesh: {
        if (desc.mesh == nullptr || desc.mesh->triangles.size() < 3) {
            return nullptr;
        }
        triangles = std::make_unique<btTriangleMesh>(true, false);
        const auto& v = desc.mesh->vertices;
        const auto& t = desc.mesh->triangles;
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

Vec3 worldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* object) {
    const btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    const Vec3 v = fromBt(n);
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3(0.0f);
}

int layerOfObject(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<const ColliderEntry*>(object->getUserPointer())->layer();
    }
    if (object->getUserIndex() == kBodyTag) {
        return static_cast<const BodyEntry*>(object->getUserPointer())->layer();
    }
    return 0;
}

const SceneObject* sceneObjectOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderTag) {
        return &static_cast<const ColliderEntry*>(object->getUserPointer())->collider->object();
    }
    if (object->getUserIndex() == kBodyTag) {
        return &static_cast<const BodyEntry*>(object->getUserPointer())->rigidbody->object();
    }
    return nullptr;
}

// The filter shared by rays and casts: layer mask and the trigger setting.
bool castMayHit(const btCollisionObject* object, std::uint32_t mask, bool hitTriggers) {
    if (object->getUserIndex() == kColliderTag) {
        const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
        if (entry->role == ColliderRole::Trigger && !hitTriggers) {
            return false;
        }
    } else if (object->getUserIndex() != kBodyTag) {
        return false;
    }
    return ((mask >> layerOfObject(object)) & 1u) != 0;
}

} // namespace

int ColliderEntry::layer() const { return collider->object().layer(); }
int BodyEntry::layer() const { return rigidbody->object().layer(); }

// Bodies on layers that must not touch never reach the narrow phase (nor stop each other's
// swept motion, which asks the same question).
class PhysicsScene::LayerDispatcher final : public btCollisionDispatcher {
public:
    LayerDispatcher(btCollisionConfiguration* configuration, const PhysicsScene& scene)
        : btCollisionDispatcher(configuration), scene_(scene) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) &&
               scene_.layersCollide(layerOfObject(a), layerOfObject(b));
    }

private:
    const PhysicsScene& scene_;
};

PhysicsScene::PhysicsScene(const std::array<std::uint32_t, 32>& layerCollisions, Log& log)
    : layerCollisions_(layerCollisions), log_(log),
      configuration_(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher_(std::make_unique<LayerDispatcher>(configuration_.get(), *this)),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                       solver_.get(), configuration_.get())) {
    world_->setGravity(btVector3(0.0f, -9.81f, 0.0f));
    // Static and trigger objects are moved by hand (see syncBeforeStep), so only moving
    // things need their bounds refreshed every step.
    world_->setForceUpdateAllAabbs(false);
}

PhysicsScene::~PhysicsScene() {
    // The world must let go of every object before any of them is freed.
    for (auto& body : bodies_) {
        detachBody(*body);
    }
    for (auto& entry : colliders_) {
        detachCollider(*entry);
    }
}

Vec3 PhysicsScene::gravity() const { return fromBt(world_->getGravity()); }

void PhysicsScene::setGravity(Vec3 gravity) {
    world_->setGravity(toBt(gravity));
    for (auto& body : bodies_) {
        if (body->body != nullptr) {
            body->body->activate(true);
        }
    }
}

bool PhysicsScene::layersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return true;
    }
    return ((layerCollisions_[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

ColliderEntry* PhysicsScene::colliderOf(const btCollisionObject* object,
                                        const btCollisionShape* shape, int childIndex) {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<ColliderEntry*>(object->getUserPointer());
    }
    if (object->getUserIndex() != kBodyTag) {
        return nullptr;
    }
    if (shape != nullptr && shape->getUserPointer() != nullptr) {
        return static_cast<ColliderEntry*>(shape->getUserPointer());
    }
    const auto* body = static_cast<const BodyEntry*>(object->getUserPointer());
    const btCompoundShape* compound = body->compound.get();
    if (compound == nullptr || compound->getNumChildShapes() == 0) {
        return nullptr;
    }
    const int index = childIndex >= 0 && childIndex < compound->getNumChildShapes() ? childIndex : 0;
    return static_cast<ColliderEntry*>(compound->getChildShape(index)->getUserPointer());
}

ShapePose PhysicsScene::libraryPose(const ColliderEntry& entry) {
    if (entry.object != nullptr) {
        const btTransform& t = entry.object->getWorldTransform();
        return {fromBt(t.getOrigin()), fromBt(t.getRotation())};
    }
    if (entry.body != nullptr && entry.body->body != nullptr) {
        const btCompoundShape& compound = *entry.body->compound;
        for (int i = 0; i < compound.getNumChildShapes(); ++i) {
            if (compound.getChildShape(i) == entry.shape.get()) {
                const btTransform t =
                    entry.body->body->getWorldTransform() * compound.getChildTransform(i);
                return {fromBt(t.getOrigin()), fromBt(t.getRotation())};
            }
        }
    }
    return entry.collider->worldPose();
}

BodyEntry* PhysicsScene::bodyOn(const SceneObject& object) const {
    for (const auto& body : bodies_) {
        if (&body->rigidbody->object() == &object) {
            return body.get();
        }
    }
    return nullptr;
}

void PhysicsScene::addCollider(Collider& collider) {
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = &collider;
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
    colliders_.push_back(std::move(entry));
    refreshObject(collider.object());
}

std::uint64_t PhysicsScene::removeCollider(Collider& collider) {
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& e) { return e->collider == &collider; });
    if (it == colliders_.end()) {
        return 0;
    }
    std::unique_ptr<ColliderEntry> entry = std::move(*it);
    colliders_.erase(it);
    detachCollider(*entry);
    collider.entry_ = nullptr;
    // A body it shaped is rebuilt without it; the entry lives until then.
    refreshObject(collider.object());
    return entry->id;
}

void PhysicsScene::addBody(Rigidbody& rigidbody) {
    auto entry = std::make_unique<BodyEntry>();
    entry->rigidbody = &rigidbody;
    entry->id = nextId_++;
    rigidbody.entry_ = entry.get();
    bodies_.push_back(std::move(entry));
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
    detachBody(*entry);
    rigidbody.entry_ = nullptr;
    // Its colliders become static geometry where the body left them.
    refreshObject(rigidbody.object());
}

void PhysicsScene::bodyChanged(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody.entry_;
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
    return rigidbody.restingVelocity_;
}

void PhysicsScene::setBodyVelocity(Rigidbody& rigidbody, Vec3 velocity) {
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
            body.applyImpulse(toBt(impulse), toBt(*worldPoint) - body.getCenterOfMassPosition());
        } else {
            body.applyCentralImpulse(toBt(impulse));
        }
        return;
    }
    rigidbody.restingVelocity_ += impulse / rigidbody.mass();
}

void PhysicsScene::refreshObject(SceneObject& object) {
    BodyEntry* body = bodyOn(object);
    if (body != nullptr) {
        detachBody(*body);
    }
    for (auto& entry : colliders_) {
        if (&entry->collider->object() == &object) {
            detachCollider(*entry);
        }
    }
    for (auto& entry : colliders_) {
        if (&entry->collider->object() == &object) {
            attachCollider(*entry, body);
        }
    }
    if (body != nullptr) {
        attachBody(*body);
    }
}

void PhysicsScene::detachCollider(ColliderEntry& entry) {
    if (entry.object != nullptr) {
        world_->removeCollisionObject(entry.object.get());
        entry.object.reset();
    }
    entry.role = ColliderRole::Inert;
    entry.body = nullptr;
}

void PhysicsScene::attachCollider(ColliderEntry& entry, BodyEntry* body) {
    if (entry.shape == nullptr) {
        return;
    }
    const Collider& collider = *entry.collider;
    if (dynamic_cast<const CharacterBody*>(&collider) != nullptr) {
        entry.role = ColliderRole::Character;
        addStandalone(entry, btCollisionObject::CF_KINEMATIC_OBJECT, kKinematicGroup, kDynamicGroup);
        entry.object->forceActivationState(DISABLE_DEACTIVATION);
        return;
    }
    if (collider.isTrigger) {
        entry.role = ColliderRole::Trigger;
        entry.body = body;
        const int kind = body != nullptr ? btCollisionObject::CF_KINEMATIC_OBJECT
                                         : btCollisionObject::CF_STATIC_OBJECT;
        addStandalone(entry, kind | btCollisionObject::CF_NO_CONTACT_RESPONSE, kTriggerGroup, 0);
        return;
    }
    if (body != nullptr && entry.shapeDesc.kind != ColliderShape::Kind::Mesh) {
        entry.role = ColliderRole::BodyPart;
        entry.body = body;
        return;
    }
    if (body != nullptr && !entry.warned) {
        entry.warned = true;
        log_.error("The mesh collider on " + collider.object().path() +
                   " stays static: a Rigidbody is shaped by boxes, spheres and capsules");
    }
    entry.role = ColliderRole::Static;
    addStandalone(entry, btCollisionObject::CF_STATIC_OBJECT, kStaticGroup, kDynamicGroup);
}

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
    object.setActivationState(ISLAND_SLEEPING);
}

void PhysicsScene::detachBody(BodyEntry& entry) {
    if (entry.body != nullptr) {
        entry.rigidbody->restingVelocity_ = fromBt(entry.body->getLinearVelocity());
        entry.angularVelocity = fromBt(entry.body->getAngularVelocity());
        world_->removeRigidBody(entry.body.get());
        entry.body.reset();
    }
    entry.compound.reset();
}

void PhysicsScene::attachBody(BodyEntry& entry) {
    std::vector<ColliderEntry*> parts;
    for (auto& collider : colliders_) {
        if (collider->body == &entry && collider->role == ColliderRole::BodyPart) {
            parts.push_back(collider.get());
        }
    }
    if (parts.empty()) {
        return;
    }
    SceneObject& object = entry.rigidbody->object();
    const Vec3 scale = object.transform().lossyScale();
    entry.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(parts.size()));
    for (ColliderEntry* part : parts) {
        const btTransform child(btQuaternion::getIdentity(), toBt(part->collider->center * scale));
        entry.compound->addChildShape(child, part->shape.get());
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, entry.compound.get());
    entry.body = std::make_unique<btRigidBody>(info);
    btRigidBody& body = *entry.body;
    body.setUserPointer(&entry);
    body.setUserIndex(kBodyTag);
    entry.written = objectPose(object);
    entry.simulated = entry.written;
    body.setWorldTransform(toBt(entry.written));
    body.setInterpolationWorldTransform(body.getWorldTransform());
    configureBody(entry);
    const bool kinematic = entry.rigidbody->isKinematic();
    if (!kinematic) {
        body.setLinearVelocity(toBt(entry.rigidbody->restingVelocity_));
        body.setAngularVelocity(toBt(entry.angularVelocity));
    }
    world_->addRigidBody(&body, kinematic ? kKinematicGroup : kDynamicGroup,
                         kinematic ? kDynamicGroup : kStaticGroup | kDynamicGroup | kKinematicGroup);
}

void PhysicsScene::configureBody(BodyEntry& entry) {
    const Rigidbody& rigidbody = *entry.rigidbody;
    btRigidBody& body = *entry.body;
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (rigidbody.isKinematic()) {
        body.setMassProps(0.0f, btVector3(0.0f, 0.0f, 0.0f));
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        entry.compound->calculateLocalInertia(rigidbody.mass(), inertia);
        body.setMassProps(rigidbody.mass(), inertia);
        body.setCollisionFlags(flags);
        if (body.getActivationState() == DISABLE_DEACTIVATION) {
            body.forceActivationState(ACTIVE_TAG);
        }
        body.activate(true);
    }
    body.updateInertiaTensor();
    body.setDamping(dampingFor(rigidbody.drag()), dampingFor(rigidbody.angularDrag()));
    const int bodyFlags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(rigidbody.useGravity() ? bodyFlags : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rigidbody.useGravity() ? world_->getGravity() : btVector3(0.0f, 0.0f, 0.0f));
    // A thrown item crosses a thin wall within one step; a swept sphere inside the body
    // stops it at the wall instead.
    btVector3 low, high;
    entry.compound->getAabb(btTransform::getIdentity(), low, high);
    const btVector3 half = (high - low) * 0.5f;
    const float smallest = std::min({half.x(), half.y(), half.z()});
    body.setCcdMotionThreshold(smallest);
    body.setCcdSweptSphereRadius(smallest * 0.8f);
}

void PhysicsScene::step(float dt) {
    syncBeforeStep();
    world_->stepSimulation(dt, 0);
    syncAfterStep();
}

void PhysicsScene::syncBeforeStep() {
    for (auto& entry : colliders_) {
        if (entry->object == nullptr || entry->role == ColliderRole::Trigger) {
            continue;
        }
        const ShapePose pose = entry->collider->worldPose();
        if (samePose(pose, entry->synced)) {
            continue;
        }
        const bool wakes = entry->role == ColliderRole::Static;
        if (wakes) {
            wakeBodiesNear(*entry->object); // whatever rested on it where it was
        }
        entry->synced = pose;
        entry->object->setWorldTransform(toBt(pose));
        world_->updateSingleAabb(entry->object.get());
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
            entry->written = pose;
            continue;
        }
        if (samePose(pose, entry->written)) {
            continue;
        }
        // Code moved it: a teleport that keeps the velocity.
        body.setWorldTransform(toBt(pose));
        body.setInterpolationWorldTransform(body.getWorldTransform());
        body.activate(true);
        entry->written = pose;
        entry->simulated = pose;
    }
}

void PhysicsScene::syncAfterStep() {
    for (auto& entry : bodies_) {
        if (entry->body == nullptr || entry->rigidbody->isKinematic()) {
            continue;
        }
        const btTransform& t = entry->body->getWorldTransform();
        const ShapePose simulated{fromBt(t.getOrigin()), fromBt(t.getRotation())};
        if (samePose(simulated, entry->simulated)) {
            continue;
        }
        Transform& transform = entry->rigidbody->object().transform();
        transform.setPosition(simulated.position);
        transform.setRotation(simulated.rotation);
        entry->simulated = simulated;
        entry->written = objectPose(entry->rigidbody->object());
        world_->updateSingleAabb(entry->body.get());
    }
    // Triggers follow their objects, bodies included, before their meetings are looked for.
    for (auto& entry : colliders_) {
        if (entry->object == nullptr || entry->role != ColliderRole::Trigger) {
            continue;
        }
        const ShapePose pose = entry->collider->worldPose();
        if (!samePose(pose, entry->synced)) {
            entry->synced = pose;
            entry->object->setWorldTransform(toBt(pose));
            world_->updateSingleAabb(entry->object.get());
        }
    }
}

void PhysicsScene::wakeBodiesNear(const btCollisionObject& moved) {
    struct Waker final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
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
    struct Finder final : btCollisionWorld::ContactResultCallback {
        Finder(const PhysicsScene& s, const ColliderEntry& t, std::vector<OverlapPair>& o)
            : scene(s), trigger(t), out(o) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == trigger.object.get()) {
                return false;
            }
            const SceneObject* owner = sceneObjectOf(object);
            if (owner == nullptr || owner == &trigger.collider->object()) {
                return false;
            }
            bool moves = object->getUserIndex() == kBodyTag;
            if (!moves) {
                moves = static_cast<const ColliderEntry*>(object->getUserPointer())->moves();
            }
            if (!moves && !trigger.moves()) {
                return false;
            }
            return scene.layersCollide(trigger.layer(), layerOfObject(object));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > 0.0f) {
                return 0.0f;
            }
            const btCollisionObjectWrapper* other =
                a->getCollisionObject() == trigger.object.get() ? b : a;
            const ColliderEntry* entry =
                colliderOf(other->getCollisionObject(), other->getCollisionShape(), -1);
            if (entry == nullptr || entry == &trigger) {
                return 0.0f;
            }
            const bool first = trigger.id < entry->id;
            out.push_back({first ? trigger.id : entry->id, first ? entry->id : trigger.id,
                           first ? trigger.collider : entry->collider,
                           first ? entry->collider : trigger.collider});
            return 0.0f;
        }
        const PhysicsScene& scene;
        const ColliderEntry& trigger;
        std::vector<OverlapPair>& out;
    };

    std::vector<OverlapPair> pairs;
    for (const auto& entry : colliders_) {
        if (entry->role == ColliderRole::Trigger && entry->object != nullptr) {
            Finder finder(*this, *entry, pairs);
            world_->contactTest(entry->object.get(), finder);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    return pairs;
}

std::optional<RayHit> PhysicsScene::raycast(const Ray& ray, float maxDistance, std::uint32_t mask,
                                            bool hitTriggers) const {
    struct Closest final : btCollisionWorld::RayResultCallback {
        Closest(Vec3 o, std::uint32_t m, bool t) : origin(o), mask(m), triggers(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return castMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                              triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool inWorld) override {
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* entry = colliderOf(result.m_collisionObject, nullptr, child);
            if (entry == nullptr || result.m_hitFraction >= m_closestHitFraction) {
                return m_closestHitFraction;
            }
            // A ray that starts inside a shape does not see that shape.
            if (shapeContains(entry->shapeDesc, libraryPose(*entry), origin)) {
                return m_closestHitFraction;
            }
            m_closestHitFraction = result.m_hitFraction;
            m_collisionObject = result.m_collisionObject;
            hit = entry;
            normal = worldNormal(result.m_hitNormalLocal, inWorld, result.m_collisionObject);
            return m_closestHitFraction;
        }
        Vec3 origin;
        std::uint32_t mask;
        bool triggers;
        ColliderEntry* hit = nullptr;
        Vec3 normal{0.0f};
    };

    const float length = glm::length(ray.direction);
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !(length > 1e-6f)) {
        return std::nullopt;
    }
    const Vec3 direction = ray.direction / length;
    const Vec3 end = ray.origin + direction * maxDistance;
    Closest closest(ray.origin, mask, hitTriggers);
    world_->rayTest(toBt(ray.origin), toBt(end), closest);
    if (closest.hit == nullptr) {
        return std::nullopt;
    }
    const float distance = closest.m_closestHitFraction * maxDistance;
    return RayHit{closest.hit->collider, &closest.hit->collider->object(),
                  ray.origin + direction * distance, closest.normal, distance};
}

bool PhysicsScene::overlapsAtStart(const btCollisionShape& probe, const btTransform& at,
                                   const ColliderEntry& entry) const {
    struct Overlap final : btCollisionWorld::ContactResultCallback {
        Overlap(const btCollisionObject& p, const ColliderEntry& e) : probe(p), entry(e) {}
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper* b, int, int) override {
            const btCollisionObjectWrapper* other = a->getCollisionObject() == &probe ? b : a;
            if (point.getDistance() < -1e-4f &&
                colliderOf(other->getCollisionObject(), other->getCollisionShape(), -1) == &entry) {
                found = true;
            }
            return 0.0f;
        }
        const btCollisionObject& probe;
        const ColliderEntry& entry;
        bool found = false;
    };

    btCollisionObject* target = entry.object != nullptr ? entry.object.get()
                                : entry.body != nullptr ? entry.body->body.get()
                                                        : nullptr;
    if (target == nullptr) {
        return false;
    }
    btCollisionObject probeObject;
    probeObject.setCollisionShape(const_cast<btCollisionShape*>(&probe));
    probeObject.setWorldTransform(at);
    Overlap overlap(probeObject, entry);
    world_->contactPairTest(&probeObject, target, overlap);
    return overlap.found;
}

std::optional<RayHit> PhysicsScene::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                               float maxDistance, std::uint32_t mask,
                                               bool hitTriggers) const {
    struct Candidate {
        float fraction;
        std::uint64_t id;
        ColliderEntry* entry;
        Vec3 point;
        Vec3 normal;
    };
    struct Collector final : btCollisionWorld::ConvexResultCallback {
        Collector(std::uint32_t m, bool t) : mask(m), triggers(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return castMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                              triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* entry = colliderOf(result.m_hitCollisionObject, nullptr, child);
            if (entry != nullptr) {
                hits.push_back({result.m_hitFraction, entry->id, entry,
                                fromBt(result.m_hitPointLocal),
                                worldNormal(result.m_hitNormalLocal, inWorld,
                                            result.m_hitCollisionObject)});
            }
            // Keep looking past it: a shape the sphere starts in is dropped afterwards.
            return m_closestHitFraction;
        }
        std::uint32_t mask;
        bool triggers;
        std::vector<Candidate> hits;
    };

    if (!(radius > 0.0f)) {
        return raycast({origin, direction}, maxDistance, mask, hitTriggers);
    }
    const float length = glm::length(direction);
    if (!(maxDistance > 0.0f) || !std::isfinite(maxDistance) || !(length > 1e-6f)) {
        return std::nullopt;
    }
    const Vec3 unit = direction / length;
    btSphereShape probe(radius);
    const btTransform from(btQuaternion::getIdentity(), toBt(origin));
    const btTransform to(btQuaternion::getIdentity(), toBt(origin + unit * maxDistance));
    Collector collector(mask, hitTriggers);
    world_->convexSweepTest(&probe, from, to, collector);
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.id < b.id;
    });
    for (const Candidate& hit : collector.hits) {
        if (overlapsAtStart(probe, from, *hit.entry)) {
            continue;
        }
        return RayHit{hit.entry->collider, &hit.entry->collider->object(), hit.point, hit.normal,
                      hit.fraction * maxDistance};
    }
    return std::nullopt;
}

std::optional<SweepHit> PhysicsScene::sweepCharacter(const ColliderEntry& self, Vec3 from,
                                                     Vec3 to) const {
    struct Closest final : btCollisionWorld::ConvexResultCallback {
        Closest(const PhysicsScene& s, const ColliderEntry& e, Vec3 m) : scene(s), self(e), motion(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == self.object.get()) {
                return false;
            }
            if (object->getUserIndex() == kColliderTag) {
                const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
                if (entry->role == ColliderRole::Trigger) {
                    return false;
                }
            } else if (object->getUserIndex() != kBodyTag) {
                return false;
            }
            return scene.layersCollide(self.layer(), layerOfObject(object));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool inWorld) override {
            const Vec3 normal = worldNormal(result.m_hitNormalLocal, inWorld, result.m_hitCollisionObject);
            // Touching something it is moving away from (or along) does not stop the body.
            if (glm::dot(normal, motion) >= 0.0f || result.m_hitFraction >= m_closestHitFraction) {
                return m_closestHitFraction;
            }
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            m_closestHitFraction = result.m_hitFraction;
            hit = SweepHit{result.m_hitFraction, fromBt(result.m_hitPointLocal), normal,
                           colliderOf(result.m_hitCollisionObject, nullptr, child)};
            return m_closestHitFraction;
        }
        const PhysicsScene& scene;
        const ColliderEntry& self;
        Vec3 motion;
        std::optional<SweepHit> hit;
    };

    if (self.shape == nullptr || !self.shape->isConvex()) {
        return std::nullopt;
    }
    Closest closest(*this, self, to - from);
    world_->convexSweepTest(static_cast<const btConvexShape*>(self.shape.get()),
                            btTransform(btQuaternion::getIdentity(), toBt(from)),
                            btTransform(btQuaternion::getIdentity(), toBt(to)), closest);
    return closest.hit;
}

Vec3 PhysicsScene::characterPenetration(const ColliderEntry& self, Vec3 center) const {
    struct Deepest final : btCollisionWorld::ContactResultCallback {
        Deepest(const PhysicsScene& s, const ColliderEntry& e, const btCollisionObject& p)
            : scene(s), self(e), probe(p) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == self.object.get() || object == &probe) {
                return false;
            }
            if (object->getUserIndex() == kColliderTag &&
                static_cast<const ColliderEntry*>(object->getUserPointer())->role ==
                    ColliderRole::Trigger) {
                return false;
            }
            return (object->getUserIndex() == kColliderTag || object->getUserIndex() == kBodyTag) &&
                   scene.layersCollide(self.layer(), layerOfObject(object));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper*, int, int) override {
            const float depth = -point.getDistance();
            if (depth > deepest) {
                deepest = depth;
                // The normal on B points towards A; the probe leaves along it if it is A.
                const Vec3 n = fromBt(point.m_normalWorldOnB);
                push = (a->getCollisionObject() == &probe ? n : -n) * depth;
            }
            return 0.0f;
        }
        const PhysicsScene& scene;
        const ColliderEntry& self;
        const btCollisionObject& probe;
        float deepest = 1e-4f;
        Vec3 push{0.0f};
    };

    if (self.shape == nullptr) {
        return Vec3(0.0f);
    }
    btCollisionObject probe;
    probe.setCollisionShape(self.shape.get());
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    Deepest deepest(*this, self, probe);
    world_->contactTest(&probe, deepest);
    return deepest.push;
}

void PhysicsScene::placeCharacter(ColliderEntry& self) {
    if (self.object == nullptr) {
        return;
    }
    self.synced = self.collider->worldPose();
    self.object->setWorldTransform(toBt(self.synced));
    world_->updateSingleAabb(self.object.get());
}

} // namespace ah
