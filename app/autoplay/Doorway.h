#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace ah {
class SceneManager;
class SceneObject;
} // namespace ah

namespace game {
class DoorContrScript;
}

namespace app {

// A doorway as a player sees it: where it is, which way it leads, its door and padlock.
struct Doorway {
    ah::Vec3 centre{0.0f}; // the middle of the opening, on the floor
    ah::Vec3 across{0.0f}; // a unit direction through it
    ah::Vec3 hinge{0.0f};
    ah::Ref<game::DoorContrScript> door;
    ah::Ref<ah::SceneObject> lock;

    bool locked() const;
    // Swung far enough open to walk through.
    bool passable() const;
    // Where a padlock hangs, while there is one.
    bool hasLock() const;
};

// Every door of the scene.
std::vector<Doorway> findDoorways(ah::SceneManager& scenes);

} // namespace app
