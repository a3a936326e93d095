#pragma once

#include "app/autoplay/Doorway.h"
#include "app/autoplay/WayFinder.h"
#include "platform/engine/Math.h"

#include <optional>
#include <vector>

namespace ah {
class Engine;
class NavigationSystem;
} // namespace ah

namespace game {
class FirstPersonController;
class UIController;
} // namespace game

namespace app {

class BotControls;

// Walks the bot along the navigation mesh to a destination: it goes through doorways
// square to them (the mesh hugs the door frames closer than the player's body allows),
// opens the closed doors and the padlocks in its way with the on-screen buttons, and backs
// off and sidesteps when something holds it.
class PathWalker {
public:
    PathWalker(ah::Engine& engine, BotControls& controls, game::FirstPersonController& player,
               game::UIController& ui);

    // Plans the way now if the destination is new, else now and then as the walk goes on.
    void walkTo(ah::Vec3 destination);
    // One frame of walking towards the destination; `hurry` runs where the way is straight.
    void step(bool hurry);
    void forget();

    bool hasWay() const { return !way_.empty(); }
    // At the end of the way (the nearest the mesh comes to the destination).
    bool arrived() const;
    float remaining() const;
    // Points along the way still to walk, about a metre apart, as far as `metres`.
    std::vector<ah::Vec3> ahead(float metres) const;
    // A locked door stands in the way and the bot has no key.
    bool blocked() const { return blocked_; }
    ah::Vec3 destination() const { return destination_; }

    // The length of the bot's walk between two points along the mesh's way; infinity without
    // one, or with a padlocked door on it.
    float walkLength(ah::Vec3 from, ah::Vec3 to) const { return ways_.straightLength(from, to); }
    // The same, or the way round the padlocks.
    float roundLength(ah::Vec3 from, ah::Vec3 to) const { return ways_.walkLength(from, to); }
    // There is a walk, but only through a padlocked door.
    bool needsKey(ah::Vec3 from, ah::Vec3 to) const { return ways_.needsKey(from, to); }

private:
    struct Waypoint {
        ah::Vec3 at{0.0f};
        int doorway = -1;       // the doorway this point leads into, if any
        ah::Vec3 through{0.0f}; // and the way through it
    };

    void plan();
    std::vector<Waypoint> throughDoorways(const std::vector<ah::Vec3>& corners) const;
    void passReachedWaypoints();
    // Stands square in front of a closed door and opens it; false once it stands open.
    bool workTheDoor(const Doorway& d, ah::Vec3 through);
    // Shuts a door standing open across the doorway; false when none does.
    bool shutDoorAcross(const Doorway& d);
    // Looks at the open leaf and presses the door button when it comes.
    void shut(const Doorway& d);
    void keepMoving(ah::Vec3 towards, bool hurry);
    bool stuck();
    // A step to one side of the way (the `attempt`th of a few bearings) before going on.
    void stepRound(ah::Vec3 target, int attempt);

    ah::Engine& engine_;
    ah::NavigationSystem& navigation_;
    BotControls& controls_;
    game::FirstPersonController& player_;
    game::UIController& ui_;
    std::vector<Doorway> doorways_;
    WayFinder ways_;
    ah::Vec3 destination_{0.0f};
    std::vector<Waypoint> way_;
    std::size_t next_ = 0;
    double replanAt_ = 0.0;
    bool blocked_ = false;
    double lastTap_ = -1.0;
    // Getting unstuck.
    ah::Vec3 progressMark_{0.0f};
    double progressSince_ = 0.0;
    double lastStuckCheck_ = -1.0;
    double backOffUntil_ = 0.0;
    float sidestep_ = 1.0f;
    int stuckCount_ = 0;
    ah::Vec3 heldShortOf_{0.0f};
    ah::Vec3 lastHeldShortOf_{0.0f};
    int stuckHere_ = 0;
    std::optional<ah::Vec3> detour_;
    double detourUntil_ = 0.0;
    int shutting_ = -1; // the doorway whose open leaf holds the bot
    double shutUntil_ = 0.0;
};

} // namespace app
