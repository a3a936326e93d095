/*
 * The component's side of an agent: it holds the designer values and passes the walking on to an
 * AgentMotion. NavigationSystem hands that motion over on activation, and it is used until
 * deactivation. Outside that time requests return false and the getters give resting values, so
 * callers need no check of their own.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/engine/Engine.h"
#include "platform/navigation/AgentMotion.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavigationSystem.h"

#include <algorithm>

namespace ah {

void NavAgent::describe(TypeBuilder<NavAgent>& t) {
    t.field("speed", &NavAgent::speed_)
        .field("stoppingDistance", &NavAgent::stoppingDistance_)
        .field("acceleration", &NavAgent::acceleration)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("radius", &NavAgent::radius)
        .field("height", &NavAgent::height);
}

// Only records the request; the path is searched for in the motion's next advance().
bool NavAgent::setDestination(Vec3 target) {
    NavMesh* mesh = motion_ != nullptr ? engine().system<NavigationSystem>().mesh() : nullptr;
    return mesh != nullptr && motion_->request(*mesh, target);
}

Vec3 NavAgent::destination() const {
    return motion_ != nullptr ? motion_->destination() : transform().position();
}

void NavAgent::setSpeed(float speed) {
    speed_ = std::max(0.0f, speed);
}

void NavAgent::setStoppingDistance(float distance) {
    stoppingDistance_ = std::max(0.0f, distance);
}

Vec3 NavAgent::velocity() const {
    return motion_ != nullptr ? motion_->velocity() : Vec3(0.0f);
}

// Infinity keeps a test such as "remaining <= stopping distance" from passing without a path.
float NavAgent::remainingDistance() const {
    return motion_ != nullptr ? motion_->remaining() : std::numeric_limits<float>::infinity();
}

bool NavAgent::pathPending() const {
    return motion_ != nullptr && motion_->pending();
}

bool NavAgent::warp(Vec3 position) {
    NavMesh* mesh = motion_ != nullptr ? engine().system<NavigationSystem>().mesh() : nullptr;
    if (mesh == nullptr || !motion_->place(*mesh, position)) {
        return false;
    }
    // The object goes to the snapped mesh point, which can differ from `position`; on failure it
    // stays where it is.
    transform().setPosition(motion_->position());
    return true;
}

bool NavAgent::isOnNavMesh() const {
    return motion_ != nullptr && motion_->placed();
}

// describe() binds these two fields directly, past the setters, so negative values are cut to 0
// here.
void NavAgent::onActivated() {
    speed_ = std::max(0.0f, speed_);
    stoppingDistance_ = std::max(0.0f, stoppingDistance_);
    motion_ = &engine().system<NavigationSystem>().addAgent(*this);
}

void NavAgent::onDeactivated() {
    engine().system<NavigationSystem>().removeAgent(*this);
    // The motion is only borrowed, so the pointer must not outlast the removal.
    motion_ = nullptr;
}

} // namespace ah
