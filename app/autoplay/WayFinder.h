#pragma once

#include "app/autoplay/Doorway.h"
#include "platform/engine/Math.h"

#include <vector>

namespace ah {
class NavigationSystem;
}

namespace game {
class FirstPersonController;
}

namespace app {

// The bot's own ways. The navigation mesh runs through every doorway, padlocked or not;
// while the bot has no key, a way through a padlocked door is no way, and the shortest way
// round it, from doorway to doorway, is taken instead.
class WayFinder {
public:
    WayFinder(const ah::NavigationSystem& navigation, const std::vector<Doorway>& doorways,
              const game::FirstPersonController& player);

    // The corners of the way; empty when there is none without a key.
    std::vector<ah::Vec3> findPath(ah::Vec3 from, ah::Vec3 to) const;
    // Its length, infinity when it does not get there.
    float walkLength(ah::Vec3 from, ah::Vec3 to) const;
    // The length of the mesh's way, infinity when a barred door stands on it: quick to know,
    // for the many walks weighed every moment (the way round a padlock is for the route).
    float straightLength(ah::Vec3 from, ah::Vec3 to) const;
    // There is a way, but only through a padlocked door.
    bool needsKey(ah::Vec3 from, ah::Vec3 to) const;

private:
    bool barred(std::size_t doorway) const;
    // The mesh's way, if it gets there and no barred door stands on it.
    std::vector<ah::Vec3> openWay(ah::Vec3 from, ah::Vec3 to) const;
    // The ways between doorways, worked out afresh when the padlocks have changed.
    const std::vector<std::vector<ah::Vec3>>& between() const;

    const ah::NavigationSystem& navigation_;
    const std::vector<Doorway>& doorways_;
    const game::FirstPersonController& player_;
    mutable std::vector<bool> barredWhenKnown_;
    mutable std::vector<std::vector<ah::Vec3>> between_;
};

} // namespace app
