#pragma once

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

#include <string>
#include <vector>

namespace ah {
class Engine;
class NavigationSystem;
class SceneObject;
class ScriptedInput;
} // namespace ah

namespace game {
class EnemyControl;
class FirstPersonController;
class UIController;
} // namespace game

namespace app {

// Plays one level the way a person does: it sees the level (where the pages, the key, the
// locks, the hiding places and the enemy are, what the on-screen buttons offer) and answers
// only through the input layer, with the movement axes, the look swipe and the buttons.
// It fetches the key first when there are locks, then the pages nearest first; it opens the
// doors in its way, carries something to throw, and hides or throws when it is chased.
class BotPlayer {
public:
    explicit BotPlayer(ah::Engine& engine);
    // Once a frame, before the frame's input is read.
    void think();

private:
    enum class Mode { Explore, Hide, Hidden, Throw, Flee };

    struct Goal {
        ah::Ref<ah::SceneObject> object;
        ah::Vec3 point{0.0f};
    };

    bool findPlayer();
    void chooseGoal();
    void followPath(float dt);
    void lookTowards(ah::Vec3 point, float maxTurnPerFrame);
    void useWhatIsOffered();
    bool chased() const;
    // Chasing, or close enough to notice the bot and catch it in the same moment.
    bool inDanger() const;
    bool canSee(ah::Vec3 point) const;
    void flee();
    void beginHiding();
    void whileHidden();
    void aimAndThrow();
    void unstick(float dt);
    bool shown(const ah::Ref<ah::SceneObject>& object) const;
    ah::Vec3 feet() const;
    float signedYawTo(ah::Vec3 point) const;

    ah::Engine& engine_;
    ah::NavigationSystem& navigation_;
    ah::ScriptedInput& input_;
    ah::Ref<game::FirstPersonController> player_;
    ah::Ref<game::UIController> ui_;
    ah::Ref<game::EnemyControl> enemy_;
    Mode mode_ = Mode::Explore;
    Goal goal_;
    std::vector<ah::Vec3> path_;
    double replanAt_ = 0.0;
    double hiddenSince_ = 0.0;
    double safeSince_ = 0.0;
    int throwFrames_ = 0;
    int throwHeld_ = 0;
    ah::Vec3 lastPlace_{0.0f};
    double stuckSince_ = 0.0;
    double unstickUntil_ = 0.0;
    float unstickSide_ = 1.0f;
    bool facingTheWay_ = false;
    double backOffUntil_ = 0.0;
    ah::Ref<ah::SceneObject> lastBed_;
};

} // namespace app
