#include "app/autoplay/ThrowHand.h"

#include "app/autoplay/BotControls.h"
#include "app/autoplay/EnemyWatch.h"
#include "app/autoplay/ThrowAim.h"
#include "game/enemy/EnemyControl.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Slider.h"

namespace app {

namespace {

// The enemy's trigger volume, a sphere of 0.75 about its chest, takes the item in; aim well
// inside it.
constexpr float kChestHeight = 1.1f;
constexpr float kHitRadius = 0.5f;
// The item must still be fast when it arrives, with some room over what stuns.
constexpr float kSpeedMargin = 0.6f;
// It must arrive while the enemy is still out of reach of a catch.
constexpr float kCatchMargin = 0.5f;
constexpr float kFlightHorizon = 2.2f;
constexpr float kFlightStep = 1.0f / 60.0f;
// Checked for walls and ceilings in pieces this many steps long.
constexpr std::size_t kClearanceEvery = 4;
// Aim where the enemy will be when a typical throw gets there.
constexpr float kLeadSeconds = 0.5f;
constexpr float kAimTurn = 12.0f;
constexpr float kAimedYaw = 3.0f;
// Backing away needs this much floor behind.
constexpr float kRoomBehind = 1.3f;
constexpr float kKneeHeight = 0.5f;
constexpr double kFollowThroughMargin = 0.15;
// Walking backwards goes at walking pace.
constexpr float kBackingSpeed = 6.0f;

ah::LayerMask solidLayers(ah::Engine& engine, const ah::PhysicsWorld& physics) {
    ah::LayerMask mask = physics.defaultRayLayers();
    for (const char* name : {"Player", "Items", "Enemy", "Minimap"}) {
        if (auto layer = engine.layers().find(name)) {
            mask = mask.without(ah::LayerMask::only(*layer));
        }
    }
    return mask;
}

} // namespace

ThrowHand::ThrowHand(ah::Engine& engine, BotControls& controls, game::FirstPersonController& player,
                     game::UIController& ui, EnemyWatch& enemy)
    : engine_(engine), physics_(engine.system<ah::PhysicsWorld>()), controls_(controls),
      player_(player), ui_(ui), enemy_(enemy), solid_(solidLayers(engine, physics_)) {}

ah::Vec3 ThrowHand::enemyChest() const {
    return enemy_.feet() + ah::kUp * kChestHeight;
}

bool ThrowHand::seesEnemy() const {
    const ah::Vec3 eye = controls_.eye();
    const ah::Vec3 to = enemyChest() - eye;
    const float length = glm::length(to);
    return length < 0.1f ||
           !physics_.raycast({eye, to / length}, length, solid_, ah::TriggerQuery::Ignore);
}

void ThrowHand::charge() {
    controls_.hold(ah::input::kThrow);
    charging_ = true;
}

void ThrowHand::aim() {
    const double now = engine_.time().gameTime();
    const ah::Vec3 lead = enemyChest() + enemy_.velocity() * kLeadSeconds;
    // Level aim: the throw itself lifts the item.
    controls_.lookAt({lead.x, controls_.eye().y, lead.z}, kAimTurn);
    backAway();
    if (!charging_) {
        return;
    }
    if (!player_.isCarrying) {
        // Lost, or thrown by other means: the button is let go for the next throw.
        controls_.release(ah::input::kThrow);
        charging_ = false;
        return;
    }
    if (std::abs(controls_.yawTo(lead)) >= kAimedYaw) {
        return;
    }
    if (const std::optional<Lob> lob = wouldHit()) {
        controls_.release(ah::input::kThrow);
        charging_ = false;
        followThroughUntil_ = now + lob->seconds + kFollowThroughMargin;
    }
}

void ThrowHand::backAway() {
    const ah::Vec3 back = -player_.transform().forward();
    backing_ = ah::Vec3{0.0f};
    if (roomBehind()) {
        controls_.move(-1.0f);
        backing_ = glm::normalize(ah::Vec3(back.x, 0.0f, back.z)) * kBackingSpeed;
    }
}

std::optional<Lob> ThrowHand::wouldHit() const {
    if (!ui_.throwForceSlider || !player_.targetItem) {
        return std::nullopt;
    }
    LobShot shot;
    shot.launch = player_.targetItem->transform().position();
    shot.velocity = throwVelocity(controls_.viewForward(), ui_.throwForceSlider->value());
    shot.target = enemyChest();
    shot.targetVelocity = enemy_.velocity();
    shot.gravity = -physics_.gravity().y;
    Lob lob = followLob(shot, kFlightHorizon, kFlightStep);
    // Backing away, the bot is further off by the time the item lands.
    const ah::Vec3 bot = controls_.feet() + backing_ * lob.seconds;
    const float catchReach = 4.0f + kCatchMargin;
    const bool hits = lob.closest < kHitRadius &&
                      lob.speed > game::EnemyControl::kStunSpeed + kSpeedMargin &&
                      glm::distance(lob.target, bot + ah::kUp * kChestHeight) > catchReach &&
                      flightIsClear(lob.flight);
    return hits ? std::optional<Lob>(std::move(lob)) : std::nullopt;
}

bool ThrowHand::flightIsClear(const std::vector<ah::Vec3>& flight) const {
    for (std::size_t i = kClearanceEvery; i < flight.size(); i += kClearanceEvery) {
        const ah::Vec3 from = flight[i - kClearanceEvery];
        const ah::Vec3 to = flight[i];
        const float length = glm::distance(from, to);
        if (length > 1e-4f && physics_.raycast({from, (to - from) / length}, length, solid_,
                                               ah::TriggerQuery::Ignore)) {
            return false;
        }
    }
    return true;
}

bool ThrowHand::roomBehind() const {
    const ah::Vec3 back = -player_.transform().forward();
    const ah::Ray ray{controls_.feet() + ah::kUp * kKneeHeight,
                      glm::normalize(ah::Vec3(back.x, 0.0f, back.z))};
    return !physics_.raycast(ray, kRoomBehind, solid_, ah::TriggerQuery::Ignore);
}

} // namespace app
