#pragma once

#include "app/autoplay/ThrowAim.h"
#include "platform/engine/FieldTraits.h"
#include "platform/engine/Math.h"

#include <optional>

namespace ah {
class Engine;
class PhysicsWorld;
} // namespace ah

namespace game {
class FirstPersonController;
class UIController;
} // namespace game

namespace app {

class BotControls;
class EnemyWatch;

// Throws the carried item at the enemy the way a player learns to: hold the throw button,
// watch the gauge swing up and down, keep the enemy in view while backing away, and let go
// when a throw of the gauge's strength would come down on it.
class ThrowHand {
public:
    ThrowHand(ah::Engine& engine, BotControls& controls, game::FirstPersonController& player,
              game::UIController& ui, EnemyWatch& enemy);

    // Holding the throw button, or following a throw through.
    bool busy(double now) const { return charging_ || now < followThroughUntil_; }
    // Whether nothing stands between the bot's eye and the enemy's chest.
    bool seesEnemy() const;
    // Starts holding the throw button.
    void charge();
    // One frame of aiming while the button is held; lets go at the right moment. Once the
    // button is held there is no way back but to throw. After the throw it keeps backing
    // away on the same line until the item arrives: the enemy makes for where the player
    // is, and a step aside would take it off the item's path.
    void aim();

private:
    ah::Vec3 enemyChest() const;
    // The flight of a throw let go now, if it would come down on the enemy.
    std::optional<Lob> wouldHit() const;
    void backAway();
    bool flightIsClear(const std::vector<ah::Vec3>& flight) const;
    bool roomBehind() const;

    ah::Engine& engine_;
    const ah::PhysicsWorld& physics_;
    BotControls& controls_;
    game::FirstPersonController& player_;
    game::UIController& ui_;
    EnemyWatch& enemy_;
    ah::LayerMask solid_;
    bool charging_ = false;
    double followThroughUntil_ = -1.0;
    ah::Vec3 backing_{0.0f};
};

} // namespace app
