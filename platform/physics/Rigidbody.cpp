/*
 * Holds a body's settings and routes calls by whether entry_ is set: if so, the physics scene
 * answers or applies them; if not, the component keeps the change itself, with velocity and
 * impulses gathering in restingVelocity_. Setters store the value first and then call changed,
 * since the scene is handed only the component.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace ah {

namespace {
float usableMass(float mass) {
    return std::max(mass, Rigidbody::kMinimumMass);
}
} // namespace

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
    t.field("mass", &Rigidbody::mass_)
        .field("drag", &Rigidbody::drag_)
        .field("angularDrag", &Rigidbody::angularDrag_)
        .field("useGravity", &Rigidbody::useGravity_)
        .field("isKinematic", &Rigidbody::isKinematic_);
}

void Rigidbody::setMass(float mass) {
    mass_ = usableMass(mass);
    changed();
}

void Rigidbody::setDrag(float drag) {
    drag_ = std::max(0.0f, drag);
    changed();
}

void Rigidbody::setAngularDrag(float drag) {
    angularDrag_ = std::max(0.0f, drag);
    changed();
}

void Rigidbody::setUseGravity(bool on) {
    useGravity_ = on;
    changed();
}

void Rigidbody::setKinematic(bool kinematic) {
    isKinematic_ = kinematic;
    changed();
}

Vec3 Rigidbody::velocity() const {
    return entry_ != nullptr ? engine().system<PhysicsWorld>().scene_->bodyVelocity(*this)
                             : restingVelocity_;
}

void Rigidbody::setVelocity(Vec3 velocity) {
    if (entry_ != nullptr) {
        engine().system<PhysicsWorld>().scene_->setBodyVelocity(*this, velocity);
    } else if (!isKinematic_) {
        restingVelocity_ = velocity;
    }
}

void Rigidbody::addImpulse(Vec3 impulse) {
    if (entry_ != nullptr) {
        engine().system<PhysicsWorld>().scene_->applyImpulse(*this, impulse, nullptr);
    } else if (!isKinematic_) {
        // Corrected again here because mass_ may hold an unchecked scene value until activation.
        // An impulse of 4 on mass 2 adds 2 m/s.
        restingVelocity_ += impulse / usableMass(mass_);
    }
}

void Rigidbody::addImpulseAtPoint(Vec3 impulse, Vec3 worldPoint) {
    if (entry_ != nullptr) {
        engine().system<PhysicsWorld>().scene_->applyImpulse(*this, impulse, &worldPoint);
    } else if (!isKinematic_) {
        // The point has no effect here, as only a linear velocity is kept while there is no entry.
        restingVelocity_ += impulse / usableMass(mass_);
    }
}

void Rigidbody::onActivated() {
    // Scene values arrive without the setters' checks.
    mass_ = usableMass(mass_);
    drag_ = std::max(0.0f, drag_);
    angularDrag_ = std::max(0.0f, angularDrag_);
    // Comes after the corrections, so the scene is not handed the raw values.
    engine().system<PhysicsWorld>().scene_->addBody(*this);
}

void Rigidbody::onDeactivated() {
    engine().system<PhysicsWorld>().scene_->removeBody(*this);
}

void Rigidbody::changed() {
    // Without an entry there is no body to refresh; the fields simply keep their new values.
    if (entry_ != nullptr) {
        engine().system<PhysicsWorld>().scene_->bodyChanged(*this);
    }
}

} // namespace ah
