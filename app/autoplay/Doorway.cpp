#include "app/autoplay/Doorway.h"

#include "app/autoplay/Ground.h"
#include "game/world/DoorContrScript.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A door hangs from a hinge at one edge of a doorway a metre wide; its frame (the doorway
// trigger it is a child of) keeps the closed pose while the leaf swings.
constexpr float kHalfDoorway = 0.5f;
// The leaf stands out of the way once it has swung this far.
constexpr float kOpenDegrees = 70.0f;
constexpr float kLeafLength = 0.94f;
// A leaf's edge this near another doorway's middle leaves too narrow a gap for the body.
constexpr float kLeafInTheWay = 0.9f;
// A walk that crosses a doorway's wall this near its middle goes through it.
constexpr float kDoorwayHalfWidth = 0.8f;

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

bool Doorway::leafBlocks(const Doorway& other) const {
    if (!door || !door->isOpen || &other == this) {
        return false;
    }
    const ah::Transform& leaf = door->transform();
    const ah::Vec3 edge = leaf.position() + leaf.right() * kLeafLength;
    return sameFloor(edge, other.centre) && flatDistance(edge, other.centre) < kLeafInTheWay;
}

bool Doorway::leafNear(ah::Vec3 at, float within) const {
    if (!door || !door->isOpen) {
        return false;
    }
    const ah::Transform& leaf = door->transform();
    const ah::Vec3 hingeEnd = leaf.position();
    const ah::Vec3 along = leaf.right() * kLeafLength;
    const float t = std::clamp(flatDot(at - hingeEnd, along) / flatDot(along, along), 0.0f, 1.0f);
    const ah::Vec3 nearest = hingeEnd + along * t;
    return sameFloor(nearest, at) && flatDistance(nearest, at) < within;
}

std::vector<DoorCrossing> crossingsOf(const std::vector<ah::Vec3>& corners,
                                      const std::vector<Doorway>& doorways) {
    std::vector<DoorCrossing> crossings;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const ah::Vec3 a = corners[i];
        const ah::Vec3 b = corners[i + 1];
        const std::size_t first = crossings.size();
        for (std::size_t d = 0; d < doorways.size(); ++d) {
            const Doorway& door = doorways[d];
            const float da = flatDot(a - door.centre, door.across);
            const float db = flatDot(b - door.centre, door.across);
            if ((da < 0.0f) == (db < 0.0f) || !sameFloor(a, door.centre)) {
                continue;
            }
            const float t = da / (da - db);
            if (flatDistance(a + (b - a) * t, door.centre) > kDoorwayHalfWidth) {
                continue;
            }
            crossings.push_back({i, t, d, db > da ? 1.0f : -1.0f});
        }
        std::sort(crossings.begin() + static_cast<std::ptrdiff_t>(first), crossings.end(),
                  [](const DoorCrossing& x, const DoorCrossing& y) { return x.t < y.t; });
    }
    return crossings;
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
