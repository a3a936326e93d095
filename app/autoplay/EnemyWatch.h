#pragma once

#include "app/autoplay/Doorway.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace ah {
class Engine;
class NavigationSystem;
class PhysicsWorld;
} // namespace ah

namespace game {
class EnemyControl;
}

namespace app {

// What a player knows of the enemy by watching it and listening: where it is and where it
// is heading, whether the chase music plays and how long ago it began, whether it reels.
// It also knows the building: the enemy looks along one ray from above its head, which
// walls and the heads of doorways stop, and sees nobody further than its sight range; and
// in a few seconds it may step out of a doorway, round a corner or up the stairs and look.
class EnemyWatch {
public:
    EnemyWatch(ah::Engine& engine, game::EnemyControl& enemy, std::vector<Doorway> doorways);

    // Once a frame, before anything is asked.
    void update(double now);

    ah::Vec3 feet() const;
    ah::Vec3 velocity() const { return velocity_; }
    // The chase music plays.
    bool chasing() const;
    bool dizzy() const;
    // Where it will be in a few seconds if it keeps going.
    ah::Vec3 headingFor() const { return expected_.empty() ? feet() : expected_.back(); }
    // Chasing and not reeling: it is coming for the player.
    bool hunting() const { return chasing() && !dizzy(); }
    // Seconds until the chase that is on runs out.
    double chaseLeft(double now) const;

    // Whether an enemy standing at `from` would see a player standing at `at`.
    bool couldSee(ah::Vec3 from, ah::Vec3 at) const;
    bool seesNow(ah::Vec3 at) const { return couldSee(feet(), at); }
    // From where it stands, from anywhere on its way over the next seconds, or from where
    // else it could be by then.
    bool mightSee(ah::Vec3 at) const;

private:
    void foresee();
    void vantagesInReach();

    ah::Engine& engine_;
    const ah::PhysicsWorld& physics_;
    const ah::NavigationSystem& navigation_;
    std::vector<Doorway> doorways_;
    ah::Ref<game::EnemyControl> enemy_;
    ah::LayerMask sightBlockers_;
    ah::LayerMask walls_;
    ah::Vec3 lastFeet_{0.0f};
    ah::Vec3 velocity_{0.0f};
    double lastSeen_ = -1.0;
    bool wasChasing_ = false;
    double chaseBegan_ = -1e9;
    // Where it is expected to be, and where else it could stand, over the next seconds.
    std::vector<ah::Vec3> expected_;
    std::vector<ah::Vec3> vantages_;
    double vantagesWeighedAt_ = -1e9;
};

} // namespace app
