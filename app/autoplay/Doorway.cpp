#include "app/autoplay/Doorway.h"

#include "game/world/DoorContrScript.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

namespace app {

namespace {

// A door hangs from a hinge at one edge of a doorway a metre wide; its frame (the doorway
// trigger it is a child of) keeps the closed pose while the leaf swings.
constexpr float kHalfDoorway = 0.5f;
// The leaf stands out of the way once it has swung this far.
constexpr float kOpenDegrees = 70.0f;

ah::SceneObject* lockOn(ah::SceneObject& door) {
    for (ah::Transform* child : door.transform().children()) {
        if (child->object().compareTag("Lock")) {
            return &child->object();
        }
    }
    return nullptr;
}

} // namespace

bool Doorway::locked() const {
    return door && !door->isUnlocked;
}

bool Doorway::hasLock() const {
    return lock && lock->compareTag("Lock");
}

bool Doorway::passable() const {
    if (!door) {
        return true;
    }
    const ah::Transform* frame = door->transform().parent();
    const ah::Vec3 closed = frame != nullptr ? frame->right() : ah::kRight;
    return door->isOpen && ah::angleBetween(door->transform().right(), closed) > kOpenDegrees;
}

std::vector<Doorway> findDoorways(ah::SceneManager& scenes) {
    std::vector<Doorway> doorways;
    for (ah::SceneObject* o : scenes.findAllByTag("Door")) {
        auto* door = o->getComponent<game::DoorContrScript>();
        if (door == nullptr) {
            continue;
        }
        const ah::Transform& frame =
            o->transform().parent() != nullptr ? *o->transform().parent() : o->transform();
        Doorway d;
        d.hinge = frame.position();
        d.centre = d.hinge + frame.right() * kHalfDoorway;
        d.across = frame.forward();
        d.door = door;
        d.lock = lockOn(*o);
        doorways.push_back(d);
    }
    return doorways;
}

} // namespace app
