#pragma once

#include "app/autoplay/BotControls.h"
#include "app/autoplay/EnemyWatch.h"
#include "app/autoplay/PathWalker.h"
#include "app/autoplay/ThrowHand.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <memory>
#include <optional>
#include <vector>

namespace ah {
class Engine;
class NavigationSystem;
class SceneObject;
} // namespace ah

namespace game {
class EnemyControl;
class FirstPersonController;
class UIController;
} // namespace game

namespace app {

// Plays one level the way a careful person does. It reads the level as a player reads the
// screen (where the pages, the key, the padlocks, the lockers, the items and the enemy are,
// which buttons come up, whether the chase music plays) and answers only through the input
// layer: the movement stick, the look swipe and the buttons.
//
// It plans the shortest round of the pages it needs, fetching the key first when a page lies
// behind a padlock, and carries something to throw. It keeps out of the enemy's sight: it
// waits while the way ahead lies in view of where the enemy is or is heading, and slips into
// cover or a locker when the enemy comes its way. Chased, it throws when it has something to
// throw and a clear shot, hides when it reaches a locker first, and runs otherwise.
class BotPlayer {
public:
    explicit BotPlayer(ah::Engine& engine);
    ~BotPlayer();
    // Once a frame, before the frame's input is read.
    void think();

private:
    enum class Mode { Travel, Cover, Hide, Hidden, Evade };

    bool setUp();
    // What to do this frame, given what the screen shows.
    void decide();
    // Where to go next: a detour for an item or food, else the next stop of the route.
    ah::SceneObject* nextTarget();
    void planRoute();
    ah::SceneObject* detour();

    void travel();
    // The enemy may see the point soon, or is a few steps from it.
    bool threatened(ah::Vec3 at) const;
    bool wayIsWatched() const;
    void takeUp(ah::SceneObject& item);
    void reachFor(ah::SceneObject& target);
    // Somewhere out of the enemy's sight and way, or a locker: the one that puts the most
    // walk between the enemy and the bot.
    struct Refuge {
        ah::Vec3 at{0.0f};
        ah::Ref<ah::SceneObject> locker;
        float margin = 0.0f;
    };
    void takeCover();
    std::optional<Refuge> bestRefuge() const;
    // How much further the enemy has to walk there than the bot; none if it is no refuge.
    std::optional<float> marginOf(const Refuge& refuge) const;
    // The walk there, if the enemy sees none of it now; infinity otherwise.
    float unseenWalk(ah::Vec3 to) const;
    void answerChase();
    void getAway();
    ah::SceneObject* lockerBeforeEnemy() const;
    // Inside the locker before a charging enemy could come near.
    bool reachesFirst(ah::SceneObject& locker) const;
    void hideIn(ah::SceneObject& locker);
    void goHide();
    // The locker whose volume the bot stands in without a hide button: the one last left.
    ah::SceneObject* spentLocker() const;
    void whileHidden();
    void evade();
    void runAway();
    std::optional<ah::Vec3> escapePoint() const;
    bool aheadOfEnemy(ah::Vec3 p) const;
    void eatWhenTired();

    ah::Vec3 feet() const;
    float enemyWalk(ah::Vec3 to) const;
    bool shown(const ah::Ref<ah::SceneObject>& object) const;
    std::vector<ah::Vec3> ringAround(ah::Vec3 centre, std::initializer_list<float> radii) const;
    double now() const;

    ah::Engine& engine_;
    ah::NavigationSystem& navigation_;
    ah::Ref<game::FirstPersonController> player_;
    ah::Ref<game::UIController> ui_;
    ah::Ref<game::EnemyControl> enemyControl_;
    std::unique_ptr<BotControls> controls_;
    std::unique_ptr<EnemyWatch> enemy_;
    std::unique_ptr<PathWalker> walker_;
    std::unique_ptr<ThrowHand> hand_;

    Mode mode_ = Mode::Travel;
    std::vector<ah::Ref<ah::SceneObject>> route_;
    double replanRouteAt_ = 0.0;
    ah::Ref<ah::SceneObject> detour_;
    double rethinkDetourAt_ = 0.0;
    ah::Ref<ah::SceneObject> hideIn_;
    double hideBy_ = 0.0;
    ah::Ref<ah::SceneObject> givenUp_;
    double givenUpUntil_ = 0.0;
    double hiddenSince_ = 0.0;
    double clearSince_ = -1e9;
    std::optional<Refuge> refuge_;
    double rethinkRefugeAt_ = 0.0;
    std::optional<ah::Vec3> escape_;
    double rethinkEscapeAt_ = 0.0;
    double lastTap_ = -1.0;
};

} // namespace app
