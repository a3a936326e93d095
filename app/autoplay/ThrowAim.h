#pragma once

#include "platform/engine/Math.h"

#include <vector>

namespace app {

// How fast a thrown item leaves the hand: the player's throw gives an item of mass 1 the
// impulse (f.x * 10, f.y + 5, f.z * 10) times the gauge, f being the view's forward.
ah::Vec3 throwVelocity(ah::Vec3 viewForward, float gauge);

// A thrown item's flight against a target that keeps its velocity, up to where the two
// come closest.
struct Lob {
    float closest = 0.0f;  // the least distance between the item and the target's centre
    float seconds = 0.0f;  // after the release
    float speed = 0.0f;    // of the item then
    ah::Vec3 target{0.0f}; // where the target is then
    // Where the item passes, from the release to the closest point, for clearance checks.
    std::vector<ah::Vec3> flight;
};

struct LobShot {
    ah::Vec3 launch{0.0f};
    ah::Vec3 velocity{0.0f};
    ah::Vec3 target{0.0f};
    ah::Vec3 targetVelocity{0.0f};
    float gravity = 9.81f; // downwards
};

// Follows the flight in steps of `step` seconds for at most `horizon` seconds, or until the
// item has fallen to the floor under the target.
Lob followLob(const LobShot& shot, float horizon, float step);

} // namespace app
