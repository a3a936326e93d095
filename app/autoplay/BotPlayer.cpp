#include "app/autoplay/BotPlayer.h"

#include "game/enemy/EnemyControl.h"
#include "game/interface/UIController.h"
#include "game/player/FirstPersonController.h"
#include "game/world/DoorContrScript.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace app {

namespace {

constexpr float kEyeHeight = 1.62f;
// Within this of a corner the walk turns to the next one.
constexpr float kCornerReach = 0.35f;
constexpr double kReplanSeconds = 0.5;
constexpr float kTakeReach = 2.6f;

float pathLength(const std::vector<ah::Vec3>& path) {
    float length = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) {
        length += glm::distance(path[i - 1], path[i]);
    }
    return length;
}

float flatDistance(ah::Vec3 a, ah::Vec3 b) { return glm::length(ah::Vec2(a.x - b.x, a.z - b.z)); }

} // namespace

BotPlayer::BotPlayer(ah::Engine& engine)
    : engine_(engine), navigation_(engine.system<ah::NavigationSystem>()),
      input_(engine.system<ah::InputSystem>().script()) {}

bool BotPlayer::findPlayer() {
    if (player_) {
        return true;
    }
    ah::SceneManager& scenes = engine_.scenes();
    if (ah::SceneObject* p = scenes.findByTag("Player")) {
        player_ = p->getComponent<game::FirstPersonController>();
    }
    if (ah::SceneObject* canvas = scenes.findByName("Canvas")) {
        ui_ = canvas->getComponent<game::UIController>();
    }
    if (ah::SceneObject* e = scenes.findByTag("Enemy")) {
        enemy_ = e->getComponent<game::EnemyControl>();
    }
    lastPlace_ = player_ ? feet() : ah::Vec3{0.0f};
    return static_cast<bool>(player_);
}

ah::Vec3 BotPlayer::feet() const { return player_->transform().position(); }

bool BotPlayer::shown(const ah::Ref<ah::SceneObject>& object) const {
    return object && object->activeInHierarchy();
}

bool BotPlayer::chased() const { return enemy_ && enemy_->isChasing && !enemy_->isDizzy; }

bool BotPlayer::inDanger() const {
    if (!enemy_ || enemy_->isDizzy) {
        return false;
    }
    const float distance = glm::distance(enemy_->transform().position(), feet());
    return (enemy_->isChasing && distance < 13.0f) || distance < 9.0f;
}

bool BotPlayer::canSee(ah::Vec3 point) const {
    const ah::Vec3 eye = feet() + ah::Vec3(0.0f, kEyeHeight, 0.0f);
    const ah::Vec3 to = point - eye;
    const auto& physics = engine_.system<ah::PhysicsWorld>();
    // Past what the bot carries: it hangs in front of the eye, not in the way of a throw.
    ah::LayerMask mask = physics.defaultRayLayers();
    if (auto items = engine_.layers().find("Items")) {
        mask = mask.without(ah::LayerMask::only(*items));
    }
    const auto hit = physics.raycast({eye, glm::normalize(to)}, glm::length(to), mask,
                                     ah::TriggerQuery::Ignore);
    return !hit || hit->object == &enemy_->object() || hit->object->compareTag("Enemy");
}

void BotPlayer::flee() {
    // Somewhere on the mesh ten metres further from the enemy.
    const ah::Vec3 away = ah::normalizedOrZero(feet() - enemy_->transform().position());
    const auto point = navigation_.nearestPoint(feet() + away * 10.0f, {4.0f, 2.0f, 4.0f});
    mode_ = Mode::Flee;
    goal_ = {nullptr, point ? *point : feet()};
    path_ = navigation_.findPath(feet(), goal_.point);
    replanAt_ = engine_.time().gameTime() + kReplanSeconds;
}

float BotPlayer::signedYawTo(ah::Vec3 point) const {
    const ah::Vec3 f = player_->transform().forward();
    const ah::Vec2 forward = glm::normalize(ah::Vec2(f.x, f.z));
    ah::Vec2 to(point.x - feet().x, point.z - feet().z);
    if (glm::length(to) < 1e-4f) {
        return 0.0f;
    }
    to = glm::normalize(to);
    // Positive: the point lies to the left (a positive turn about up).
    const float cross = forward.y * to.x - forward.x * to.y;
    return glm::degrees(std::atan2(cross, glm::dot(forward, to)));
}

void BotPlayer::lookTowards(ah::Vec3 point, float maxTurnPerFrame) {
    // In the swipe scheme a swipe of s turns the view s / 20 times the sensitivity.
    const float yawSensitivity = std::max(player_->m_MouseLook.XSensitivity, 0.1f);
    const float pitchSensitivity = std::max(player_->m_MouseLook.YSensitivity, 0.1f);
    const float yawError = signedYawTo(point);
    const float turn = std::clamp(-yawError * 0.5f, -maxTurnPerFrame, maxTurnPerFrame);
    input_.setTouchAxis(ah::input::kHorizontal1, turn * 20.0f / yawSensitivity);

    float pitchError = 0.0f;
    if (ah::Camera* camera = ah::Camera::main(engine_)) {
        const ah::Vec3 eye = camera->transform().position();
        const ah::Vec3 forward = camera->transform().forward();
        const float current = glm::degrees(std::asin(std::clamp(forward.y, -1.0f, 1.0f)));
        const float wanted = glm::degrees(std::atan2(point.y - eye.y, std::max(flatDistance(point, eye), 0.1f)));
        pitchError = wanted - current;
    }
    const float tilt = std::clamp(pitchError * 0.5f, -maxTurnPerFrame, maxTurnPerFrame);
    input_.setTouchAxis(ah::input::kVertical1, tilt * 20.0f / pitchSensitivity);
}

void BotPlayer::chooseGoal() {
    ah::SceneManager& scenes = engine_.scenes();
    const ah::Vec3 from = feet();
    auto nearest = [&](const std::vector<ah::SceneObject*>& candidates, float maxLength) {
        Goal best;
        float bestLength = maxLength;
        for (ah::SceneObject* o : candidates) {
            const std::vector<ah::Vec3> p = navigation_.findPath(from, o->transform().position());
            if (p.empty()) {
                continue;
            }
            const float length = pathLength(p);
            if (length < bestLength) {
                bestLength = length;
                best = {o, o->transform().position()};
            }
        }
        return best;
    };
    goal_ = {};
    // Something to throw first, when one lies close to the way.
    if (!player_->isCarrying) {
        Goal item = nearest(scenes.findAllByTag("Pick"), 8.0f);
        if (item.object) {
            goal_ = item;
            return;
        }
    }
    const bool locked = !scenes.findAllByTag("Lock").empty();
    if (locked && !player_->hasKey) {
        if (ah::SceneObject* key = scenes.findByName("Key")) {
            goal_ = {key, key->transform().position()};
            return;
        }
    }
    goal_ = nearest(scenes.findAllByTag("Take"), std::numeric_limits<float>::infinity());
    if (!goal_.object) {
        goal_ = nearest(scenes.findAllByTag("Food"), std::numeric_limits<float>::infinity());
    }
}

void BotPlayer::useWhatIsOffered() {
    if (!ui_) {
        return;
    }
    game::UIController& ui = *ui_;
    // Doors in the way are opened, never shut; a lock is opened as soon as it is offered.
    const game::DoorContrScript* door = player_->targetDoor.get();
    const bool openDoor = shown(ui.doorButton) && door != nullptr && !door->isOpen;
    const bool lock = shown(ui.lockButton);
    const bool take = ui.takeButton && ui.takeButton->object().activeInHierarchy() &&
                      !player_->isCarrying && goal_.object &&
                      goal_.object->compareTag("Pick") &&
                      glm::distance(feet(), goal_.object->transform().position()) < kTakeReach;
    if (openDoor || lock || take) {
        input_.tap(ah::input::kUse);
    }
}

void BotPlayer::followPath(float dt) {
    const double now = engine_.time().gameTime();
    if (now >= replanAt_ || path_.empty()) {
        // On the way to a hiding place the goal stays; exploring picks the best one again.
        if (mode_ == Mode::Explore) {
            chooseGoal();
        }
        path_ = goal_.object ? navigation_.findPath(feet(), goal_.point) : std::vector<ah::Vec3>{};
        replanAt_ = now + kReplanSeconds;
    }
    // A lock within reach while the key is held: look at it to be offered the lock button.
    if (player_->hasKey) {
        for (ah::SceneObject* lock : engine_.scenes().findAllByTag("Lock")) {
            if (glm::distance(lock->transform().position(), feet()) < 2.5f) {
                lookTowards(lock->transform().position(), 8.0f);
                input_.setAxis(ah::input::kVertical, 0.0f);
                facingTheWay_ = false;
                return;
            }
        }
    }
    // An item to take: look at it once close.
    if (goal_.object && goal_.object->compareTag("Pick") &&
        glm::distance(feet(), goal_.object->transform().position()) < kTakeReach) {
        lookTowards(goal_.object->transform().position(), 8.0f);
        input_.setAxis(ah::input::kVertical, 0.3f);
        facingTheWay_ = false;
        return;
    }
    // The first corner is where the walk was planned from; the way goes on from the next.
    ah::Vec3 next = goal_.point;
    for (std::size_t i = 1; i < path_.size(); ++i) {
        if (flatDistance(path_[i], feet()) > kCornerReach) {
            next = path_[i];
            break;
        }
    }
    lookTowards(next + ah::Vec3(0.0f, kEyeHeight, 0.0f), 9.0f);
    const float error = std::abs(signedYawTo(next));
    facingTheWay_ = error < 25.0f;
    input_.setAxis(ah::input::kVertical, error < 45.0f ? 1.0f : 0.2f);
    unstick(dt);
}

void BotPlayer::unstick(float /*dt*/) {
    const double now = engine_.time().gameTime();
    if (now < unstickUntil_) {
        input_.setAxis(ah::input::kHorizontal, unstickSide_);
        return;
    }
    input_.setAxis(ah::input::kHorizontal, 0.0f);
    if (glm::distance(feet(), lastPlace_) > 0.3f) {
        lastPlace_ = feet();
        stuckSince_ = now;
        return;
    }
    if (now - stuckSince_ > 1.5) {
        // Caught on a corner or a desk: sidestep a little and plan afresh.
        unstickSide_ = -unstickSide_;
        unstickUntil_ = now + 0.5;
        stuckSince_ = now;
        replanAt_ = now;
        input_.tap(ah::input::kJump);
    }
}

void BotPlayer::beginHiding() {
    ah::SceneObject* best = nullptr;
    float bestLength = 25.0f;
    const ah::Vec3 enemy = enemy_ ? enemy_->transform().position() : ah::Vec3{1e6f};
    for (ah::SceneObject* bed : engine_.scenes().findAllByTag("Bed")) {
        const ah::Vec3 at = bed->transform().position();
        if (bed == lastBed_.get() && glm::distance(at, feet()) < 3.0f) {
            continue;
        }
        const std::vector<ah::Vec3> p = navigation_.findPath(feet(), at);
        // Only one the bot reaches well before the enemy does.
        const bool ahead = glm::distance(at, enemy) > glm::distance(at, feet()) + 3.0f;
        if (!p.empty() && ahead && pathLength(p) < bestLength) {
            bestLength = pathLength(p);
            best = bed;
        }
    }
    if (best == nullptr) {
        flee();
        return;
    }
    mode_ = Mode::Hide;
    goal_ = {best, best->transform().position()};
    path_ = navigation_.findPath(feet(), goal_.point);
    replanAt_ = engine_.time().gameTime() + kReplanSeconds;
}

void BotPlayer::whileHidden() {
    input_.setAxis(ah::input::kVertical, 0.0f);
    input_.setTouchAxis(ah::input::kHorizontal1, 0.0f);
    input_.setTouchAxis(ah::input::kVertical1, 0.0f);
    // Out again once the enemy is far, or is walking away and cannot be looking this way.
    bool safe = true;
    if (enemy_) {
        const ah::Vec3 e = enemy_->transform().position();
        const float distance = glm::distance(e, feet());
        const float facing = ah::angleBetween(feet() - e, enemy_->transform().forward());
        safe = distance > 16.0f || (distance > 11.0f && facing > 130.0f);
    }
    if (!chased() && safe && engine_.time().gameTime() - hiddenSince_ > 2.0) {
        // The leave-hiding button answers the same key as the hide button.
        input_.tap(ah::input::kHide);
        mode_ = Mode::Explore;
        replanAt_ = 0.0;
        // Its hide button comes back only after leaving the volume and entering it again.
        lastBed_ = goal_.object;
    }
}

void BotPlayer::aimAndThrow() {
    const ah::Vec3 target = enemy_->transform().position() + ah::Vec3(0.0f, 1.1f, 0.0f);
    input_.setAxis(ah::input::kVertical, 0.0f);
    if (throwHeld_ == 0) {
        // Level aim, and a push just strong enough for the item to arrive at chest height.
        ah::Vec3 f = ah::kForward;
        ah::Vec3 launch = feet() + ah::Vec3(0.0f, kEyeHeight - 0.3f, 0.0f);
        if (ah::Camera* camera = ah::Camera::main(engine_)) {
            f = camera->transform().forward();
        }
        // The gauge climbs a step a frame while the enemy keeps coming, and the item flies
        // on to meet it: pick the step whose flight arrives at chest height.
        constexpr float kHoldAhead = 0.65f;
        const float rise = target.y - launch.y;
        const float closing = enemy_->isChasing ? game::EnemyControl::kChaseSpeed : 0.0f;
        const float distance = flatDistance(target, launch) - kHoldAhead;
        // The hardest throw that still arrives near chest height gets there soonest.
        float bestError = std::numeric_limits<float>::infinity();
        throwFrames_ = 66;
        for (int steps = 66; steps >= 10; --steps) {
            const float force = 0.035f * static_cast<float>(steps);
            const float atRelease = distance - closing * static_cast<float>(steps) / 60.0f;
            if (atRelease < 1.0f) {
                continue;
            }
            const float t = atRelease / (10.0f * force + closing);
            const float error = std::abs((f.y + 5.0f) * force * t - 4.9f * t * t - rise);
            if (error < 0.35f) {
                throwFrames_ = steps;
                break;
            }
            if (error < bestError) {
                bestError = error;
                throwFrames_ = steps;
            }
        }
        lookTowards({target.x, launch.y, target.z}, 10.0f);
        if (std::abs(signedYawTo(target)) < 4.0f) {
            input_.press(ah::input::kThrow);
            throwHeld_ = 1;
        }
        return;
    }
    lookTowards({target.x, feet().y + kEyeHeight, target.z}, 10.0f);
    if (++throwHeld_ > throwFrames_) {
        input_.release(ah::input::kThrow);
        throwHeld_ = 0;
        mode_ = Mode::Explore;
        replanAt_ = 0.0;
        backOffUntil_ = engine_.time().gameTime() + 0.8;
    }
}

void BotPlayer::think() {
    if (!findPlayer()) {
        return;
    }
    game::FirstPersonController& p = *player_;
    if (p.isGameWon || p.isGameOver) {
        input_.releaseAll();
        return;
    }
    const float dt = engine_.time().deltaTime();
    if (p.stamina < 40.0f && p.foodCount > 0) {
        input_.tap(ah::input::kEat);
    }
    if (mode_ == Mode::Explore && inDanger()) {
        const ah::Vec3 chest = enemy_->transform().position() + ah::Vec3(0.0f, 1.1f, 0.0f);
        const float distance = glm::distance(enemy_->transform().position(), feet());
        if (p.isCarrying && distance > 5.5f && distance < 13.0f && canSee(chest)) {
            mode_ = Mode::Throw;
        } else {
            beginHiding();
        }
    }
    if (mode_ == Mode::Flee) {
        if (inDanger()) {
            safeSince_ = engine_.time().gameTime();
        } else if (engine_.time().gameTime() - safeSince_ > 2.0) {
            mode_ = Mode::Explore;
            replanAt_ = 0.0;
        }
    }
    // While a thrown item is on its way, step back from the enemy rather than towards it.
    if (enemy_ && engine_.time().gameTime() < backOffUntil_) {
        lookTowards(enemy_->transform().position() + ah::Vec3(0.0f, kEyeHeight, 0.0f), 10.0f);
        input_.setAxis(ah::input::kVertical, -1.0f);
        input_.release(ah::input::kRun);
        return;
    }
    switch (mode_) {
    case Mode::Throw:
        if (!p.isCarrying || !enemy_) {
            mode_ = Mode::Explore;
            break;
        }
        aimAndThrow();
        return;
    case Mode::Hidden:
        whileHidden();
        return;
    case Mode::Hide:
        if (p.isHidden) {
            mode_ = Mode::Hidden;
            hiddenSince_ = engine_.time().gameTime();
            return;
        }
        if (ui_ && shown(ui_->hideButton)) {
            input_.tap(ah::input::kHide);
            return;
        }
        break;
    case Mode::Explore:
    case Mode::Flee:
        break;
    }
    useWhatIsOffered();
    followPath(dt);
    // Run from danger while there is breath, but only facing the way: the run button drives
    // straight ahead whatever the stick says.
    if (inDanger() && p.stamina > 5.0f && facingTheWay_) {
        input_.press(ah::input::kRun);
    } else {
        input_.release(ah::input::kRun);
    }
}

} // namespace app
