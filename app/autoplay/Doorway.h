#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <cstddef>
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
    // Its door stands open with the leaf across the other doorway's opening, as where two
    // doorways meet at a corridor's corner.
    bool leafBlocks(const Doorway& other) const;
    // Its door stands open with the leaf this near the point, on its floor.
    bool leafNear(ah::Vec3 at, float within) const;
};

// Where a walk along the corners passes through a doorway: on the leg from corners[corner]
// to the next, a share t along it, going the way `side` says (1 along `across`, -1 against).
struct DoorCrossing {
    std::size_t corner = 0;
    float t = 0.0f;
    std::size_t doorway = 0;
    float side = 1.0f;
};

// The crossings in walking order.
std::vector<DoorCrossing> crossingsOf(const std::vector<ah::Vec3>& corners,
                                      const std::vector<Doorway>& doorways);

// Every door of the scene.
std::vector<Doorway> findDoorways(ah::SceneManager& scenes);

} // namespace app
