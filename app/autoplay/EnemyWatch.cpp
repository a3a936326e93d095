#include "app/autoplay/EnemyWatch.h"

#include "app/autoplay/Walks.h"
#include "game/enemy/EnemyControl.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

namespace app {

namespace {

// The player's sight volume reaches this far out from the middle of the body.
constexpr float kBodyHalfWidth = 0.3f;
// How far ahead its way is foreseen, and in what steps.
constexpr float kForesightSeconds = 2.4f;
constexpr float kForesightStep = 0.6f;
// Its way ends at a wall, this far short of it.
constexpr float kWallGap = 0.4f;
constexpr float kKneeHeight = 0.8f;
// How much of the newest step between two frames goes into the velocity it is seen to have.
constexpr float kVelocitySmoothing = 0.25f;
// Where it could stand after a few seconds at its patrol pace, weighed a few times a second:
// the doorways in reach (a step past them either way) and points around it that a short walk
// gets to. From those it is feared only within a middling range; a glimpse from far off
// gives the player a long start, which is not worth waiting for.
constexpr float kVantageReach = 12.0f;
constexpr double kVantageSeconds = 0.25;
constexpr float kDoorwayStep = 1.0f;
constexpr float kVantageRings[] = {3.0f, 6.0f, 9.0f};
constexpr int kVantageBearings = 8;
// The floors of a school lie about three metres apart.
constexpr float kVantageRises[] = {-3.0f, 0.0f, 3.0f};
const ah::Vec3 kVantageBox{1.0f, 1.4f, 1.0f};
constexpr float kVantageSight = 18.0f;

ah::LayerMask layersNamed(ah::Engine& engine, std::initializer_list<const char*> names) {
    ah::LayerMask mask = ah::LayerMask::none();
    for (const char* name : names) {
        if (auto layer = engine.layers().find(name)) {
            mask.bits |= ah::LayerMask::only(*layer).bits;
        }
    }
    return mask;
}

} // namespace

EnemyWatch::EnemyWatch(ah::Engine& engine, game::EnemyControl& enemy, std::vector<Doorway> doorways)
    : engine_(engine), physics_(engine.system<ah::PhysicsWorld>()),
      navigation_(engine.system<ah::NavigationSystem>()), doorways_(std::move(doorways)),
      enemy_(&enemy) {
    // What stops its sight is what stops its ray, less the player's own body.
    const ah::LayerMask player = layersNamed(engine, {"Player"});
    sightBlockers_ = ah::LayerMask::all().without(enemy.ignoredLayers).without(player);
    walls_ = physics_.defaultRayLayers().without(player).without(
        layersNamed(engine, {"Enemy", "Items", "Glass", "Minimap"}));
    lastFeet_ = feet();
}

ah::Vec3 EnemyWatch::feet() const {
    return enemy_ ? enemy_->transform().position() : ah::Vec3{1e6f};
}

bool EnemyWatch::chasing() const {
    return enemy_ && enemy_->isChasing;
}

bool EnemyWatch::dizzy() const {
    return enemy_ && enemy_->isDizzy;
}

double EnemyWatch::chaseLeft(double now) const {
    return chasing() ? chaseBegan_ + game::EnemyControl::kChaseSeconds - now : 0.0;
}

void EnemyWatch::update(double now) {
    if (!enemy_) {
        expected_.clear();
        return;
    }
    const ah::Vec3 here = feet();
    if (lastSeen_ >= 0.0 && now > lastSeen_) {
        const ah::Vec3 step = (here - lastFeet_) / static_cast<float>(now - lastSeen_);
        velocity_ += (step - velocity_) * kVelocitySmoothing;
    }
    lastFeet_ = here;
    lastSeen_ = now;
    // The music starts with the chase and ends with it.
    if (chasing() && !wasChasing_) {
        chaseBegan_ = now;
    }
    wasChasing_ = chasing();
    foresee();
    if (now - vantagesWeighedAt_ >= kVantageSeconds) {
        vantagesWeighedAt_ = now;
        vantagesInReach();
    }
}

void EnemyWatch::vantagesInReach() {
    vantages_.clear();
    const ah::Vec3 from = feet();
    for (const Doorway& d : doorways_) {
        if (glm::distance(d.centre, from) > kVantageReach ||
            walkLength(navigation_, from, d.centre) > kVantageReach) {
            continue;
        }
        vantages_.push_back(d.centre + d.across * kDoorwayStep);
        vantages_.push_back(d.centre - d.across * kDoorwayStep);
    }
    // Round a corner, or up or down the stairs: anywhere a short walk away.
    for (float rise : kVantageRises) {
        for (float r : kVantageRings) {
            for (int i = 0; i < kVantageBearings; ++i) {
                const float a = glm::two_pi<float>() * static_cast<float>(i) / kVantageBearings;
                const ah::Vec3 around = from + ah::Vec3(std::cos(a) * r, rise, std::sin(a) * r);
                const auto p = navigation_.nearestPoint(around, kVantageBox);
                if (p && walkLength(navigation_, from, *p) < kVantageReach) {
                    vantages_.push_back(*p);
                }
            }
        }
    }
}

void EnemyWatch::foresee() {
    expected_.clear();
    const ah::Vec3 from = feet();
    const ah::Vec3 flat(velocity_.x, 0.0f, velocity_.z);
    const float speed = glm::length(flat);
    float reach = speed * kForesightSeconds;
    if (speed > 0.1f) {
        const ah::Ray ray{from + ah::kUp * kKneeHeight, flat / speed};
        if (auto wall = physics_.raycast(ray, reach, walls_, ah::TriggerQuery::Ignore)) {
            reach = std::max(0.0f, wall->distance - kWallGap);
        }
    }
    for (float t = kForesightStep; t <= kForesightSeconds + 1e-3f; t += kForesightStep) {
        const float along = std::min(speed * t, reach);
        expected_.push_back(from + (speed > 0.1f ? flat / speed * along : ah::Vec3{0.0f}));
    }
}

bool EnemyWatch::couldSee(ah::Vec3 from, ah::Vec3 at) const {
    if (!enemy_) {
        return false;
    }
    const ah::Vec3 offset = at - from;
    const float length = glm::length(offset) - kBodyHalfWidth;
    if (length > enemy_->sightRange) {
        return false;
    }
    if (length <= 0.0f) {
        return true;
    }
    const ah::Ray sight{from + ah::kUp * game::EnemyControl::kEyeHeight, glm::normalize(offset)};
    return !physics_.raycast(sight, length, sightBlockers_);
}

bool EnemyWatch::mightSee(ah::Vec3 at) const {
    if (seesNow(at)) {
        return true;
    }
    for (const ah::Vec3& from : expected_) {
        if (couldSee(from, at)) {
            return true;
        }
    }
    for (const ah::Vec3& from : vantages_) {
        if (glm::distance(from, at) < kVantageSight && couldSee(from, at)) {
            return true;
        }
    }
    return false;
}

} // namespace app
