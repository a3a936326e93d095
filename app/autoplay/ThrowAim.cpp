#include "app/autoplay/ThrowAim.h"

#include <limits>

namespace app {

namespace {

// The throw's impulse per unit of gauge: ten across, five up on top of the view's own rise.
constexpr float kAcross = 10.0f;
constexpr float kLift = 5.0f;
// Below this under the target's centre the item has hit the floor.
constexpr float kFloorBelowCentre = 1.1f;

} // namespace

ah::Vec3 throwVelocity(ah::Vec3 viewForward, float gauge) {
    return {viewForward.x * kAcross * gauge, (viewForward.y + kLift) * gauge,
            viewForward.z * kAcross * gauge};
}

Lob followLob(const LobShot& shot, float horizon, float step) {
    Lob best;
    best.closest = std::numeric_limits<float>::infinity();
    std::vector<ah::Vec3> flight;
    const ah::Vec3 fall(0.0f, -shot.gravity, 0.0f);
    for (float t = 0.0f; t <= horizon; t += step) {
        const ah::Vec3 item = shot.launch + shot.velocity * t + 0.5f * fall * t * t;
        const ah::Vec3 target = shot.target + shot.targetVelocity * t;
        flight.push_back(item);
        const float d = glm::distance(item, target);
        if (d < best.closest) {
            best.closest = d;
            best.seconds = t;
            best.speed = glm::length(shot.velocity + fall * t);
            best.target = target;
            best.flight = flight;
        }
        if (item.y < target.y - kFloorBelowCentre) {
            break;
        }
    }
    return best;
}

} // namespace app
