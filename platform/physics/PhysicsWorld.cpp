/*
 * Fronts the physics scene for the rest of the engine: queries and settings are passed on to it,
 * while each fixed step runs the simulation and then turns its overlaps into events. The layer
 * table lives here and the scene is built on a reference to it, so edits need no further call.
 * Unloading a scene silences the reports that removing its colliders would otherwise send.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/PhysicsScene.h"

namespace ah {

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
    layerCollisions_.fill(0xFFFFFFFFu);
    events_ = std::make_unique<PhysicsEvents>();
    scene_ = std::make_unique<PhysicsScene>(layerCollisions_, engine_.log());
}

// Defaulted here because the header only forward-declares PhysicsEvents and PhysicsScene, and
// unique_ptr needs the complete types to delete them.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return scene_->gravity();
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    scene_->setGravity(gravity);
}

LayerMask PhysicsWorld::defaultRayLayers() const {
    const auto ignored = engine_.layers().find("Ignore Raycast");
    return ignored ? LayerMask::all().without(LayerMask::only(*ignored)) : LayerMask::all();
}

void PhysicsWorld::setLayersCollide(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        return;
    }
    // Both rows are written to keep the table symmetric: for layers 3 and 5, bit 5 of row 3 and
    // bit 3 of row 5 change together.
    auto set = [collide](std::uint32_t& row, int bit) {
        row = collide ? row | (1u << bit) : row & ~(1u << bit);
    };
    set(layerCollisions_[static_cast<std::size_t>(layerA)], layerB);
    set(layerCollisions_[static_cast<std::size_t>(layerB)], layerA);
}

bool PhysicsWorld::layersCollide(int layerA, int layerB) const {
    return scene_->layersCollide(layerA, layerB);
}

bool PhysicsWorld::hitsTriggers(TriggerQuery query) const {
    return query == TriggerQuery::UseGlobal ? raysHitTriggers_ : query == TriggerQuery::Collide;
}

std::optional<RayHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                            TriggerQuery triggers) const {
    return scene_->casts().raycast(ray, maxDistance, mask.bits, hitsTriggers(triggers));
}

std::optional<RayHit> PhysicsWorld::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                               float maxDistance, LayerMask mask,
                                               TriggerQuery triggers) const {
    return scene_->casts().sphereCast(origin, radius, direction, maxDistance, mask.bits,
                                      hitsTriggers(triggers));
}

void PhysicsWorld::onFixedStep(float dt) {
    scene_->step(dt);
    // Overlaps are read after the step that found them, and triggers are delivered before touches.
    events_->update(scene_->triggerOverlaps());
    events_->deliverTriggers();
    events_->deliverTouches();
}

void PhysicsWorld::onSceneUnloading() {
    unloading_ = true;
    events_->clear();
}

void PhysicsWorld::onSceneLoaded() {
    unloading_ = false;
}

void PhysicsWorld::addCollider(Collider& collider) {
    scene_->addCollider(collider);
}

void PhysicsWorld::removeCollider(Collider& collider) {
    const std::uint64_t id = scene_->removeCollider(collider);
    // The collider has already left the scene here; only the reporting is skipped, while unloading
    // or when there is no id to end.
    if (unloading_ || id == 0) {
        return;
    }
    events_->colliderGone(id);
    events_->deliverTriggers();
}

} // namespace ah
