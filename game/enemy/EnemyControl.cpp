/*
 * Runs an enemy on a few flags that the frame code reads and timed sequences raise and lower. A
 * frame plays the step sound, steers the patrol and then casts the sight ray; the ray comes last
 * so that a chase's destination replaces the one the patrol set in the same frame. PauseAtPoint,
 * ChaseTimer and DizzySpell time waitingAtPoint, isChasing and isDizzy, though a chase clears
 * waitingAtPoint as well. Dizziness overrides the patrol and the chase, while the chase timer runs
 * on beneath it.
 */
#include "game/enemy/EnemyControl.h"

#include "game/menus/StoredSettings.h"
#include "game/player/FirstPersonController.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/navigation/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/storage/SettingsStore.h"

namespace game {

void EnemyControl::describe(ah::TypeBuilder<EnemyControl>& t) {
    t.field("catchObject", &EnemyControl::catchObject)
        .field("patrolPoints", &EnemyControl::patrolPoints)
        .field("sightRange", &EnemyControl::sightRange)
        .field("catchDistance", &EnemyControl::catchDistance)
        .field("ignoredLayers", &EnemyControl::ignoredLayers)
        .field("walkClip", &EnemyControl::walkClip)
        .field("chaseClip", &EnemyControl::chaseClip)
        .operation("PlayCatchSound", &EnemyControl::PlayCatchSound);
}

void EnemyControl::onStarted() {
    physics_ = &engine().system<ah::PhysicsWorld>();
    settings_ = &engine().system<ah::SettingsStore>();
    if (catchObject) {
        catchObject->setActive(false);
    }
    // The player component and its scene object are set together. WatchAndChase uses both without
    // a test of its own and relies on the check at the top of onFrame.
    if (ah::SceneObject* p = scenes().findByTag("Player")) {
        player = p->getComponent<FirstPersonController>();
        playerBody = p;
    }
    voice = getComponent<ah::AudioSource>();
    agent = getComponent<ah::NavAgent>();
    animController = getComponent<ah::Animator>();
    patrolIndex = 0;
    catchDistance = 4.0f;
}

void EnemyControl::onFrame() {
    // Without a player there is nobody to look for; the level needs one.
    if (!player || !agent) {
        return;
    }
    WalkSound();
    Patrol();
    WatchAndChase();
}

float EnemyControl::agentSpeed() const {
    return glm::length(agent->velocity());
}

void EnemyControl::WalkSound() {
    // The isPlaying test keeps the clip from being started again on every frame of a walk.
    if (voice && agentSpeed() > 0.21f && !voice->isPlaying()) {
        voice->setClip(walkClip);
        voice->play();
    }
}

void EnemyControl::Patrol() {
    // The empty test has to come before the list is indexed, since even patrolIndex 0 has no entry
    // in an empty list.
    if (patrolSuspended || isDizzy || patrolPoints.empty()) {
        return;
    }
    ah::SceneObject* point = patrolPoints[static_cast<std::size_t>(patrolIndex)].get();
    if (point == nullptr) {
        return;
    }
    const ah::Vec3 target = point->transform().position();
    if (!waitingAtPoint) {
        agent->setDestination(target);
        if (animController) {
            animController->setFloat("WalkSpeed", agentSpeed());
        }
    }
    // Without the flag, every frame spent within 0.51 of the point would start another pause.
    if (glm::distance(transform().position(), target) < kArrivalDistance && !waitingAtPoint) {
        if (animController) {
            animController->setFloat("WalkSpeed", 0.0f);
        }
        startSequence(PauseAtPoint());
    }
}

ah::Sequence EnemyControl::PauseAtPoint() {
    waitingAtPoint = true;
    // The stored volume is read again at each pause, so a changed setting reaches the enemy's
    // voice at the next patrol point it arrives at.
    if (voice) {
        voice->setVolume(StoredSettings::get(*settings_, StoredSettings::kVolume));
    }
    co_await ah::waitSeconds(random().range(1.1f, 5.2f));
    // The point just reached may come up again; the enemy then pauses there once more.
    patrolIndex = random().range(0, static_cast<int>(patrolPoints.size()));
    waitingAtPoint = false;
}

void EnemyControl::WatchAndChase() {
    const ah::Vec3 position = transform().position();
    const ah::Vec3 toPlayer = playerBody->transform().position() - position;
    const float viewAngle = ah::angleBetween(toPlayer, transform().forward());
    // The ray starts above the enemy's head but keeps the direction taken from its feet.
    const ah::Ray sight{position + ah::kUp * kEyeHeight, ah::normalizedOrZero(toPlayer)};
    const auto hit =
        physics_->raycast(sight, sightRange, ah::LayerMask::all().without(ignoredLayers));
    // When the ray meets nothing, the rest is skipped: speed, destination and flags stay as the
    // last frame left them, even during a chase.
    if (!hit) {
        return;
    }
    // The object hit must be the player's own, so anything else the ray meets blocks the view
    // unless its layer is ignored. The angle is taken from straight ahead to either side, so a
    // limit of 161 leaves only the last 19 degrees on each side of straight behind unseen.
    if (hit->object == playerBody.get() && viewAngle < kFieldOfView && !isDizzy && !isChasing &&
        !player->isHidden) {
        startSequence(ChaseTimer());
    } else if (!isChasing && !isDizzy) {
        // This is also the way back from a finished chase or a dizzy spell: walking speed returns
        // and Patrol may steer again.
        agent->setSpeed(kWalkSpeed);
        patrolSuspended = false;
    }
    if (!isChasing || isDizzy) {
        return;
    }
    // Hiding prevents the catch and the start of a chase, but a chase already running still heads
    // for the player's position.
    if (!player->isHidden && glm::length(toPlayer) < catchDistance) {
        agent->setStoppingDistance(3.9f);
        if (animController) {
            animController->setFloat("WalkSpeed", 0.0f);
        }
        if (!player->isGameOver && !player->isGameWon) {
            if (catchObject) {
                catchObject->setActive(true);
            }
            player->GameOver();
        }
    }
    patrolSuspended = true;
    waitingAtPoint = false;
    agent->setDestination(playerBody->transform().position());
    agent->setSpeed(kChaseSpeed);
    if (animController) {
        animController->setFloat("WalkSpeed", agentSpeed());
    }
    if (!player->isGameWon) {
        PlayCatchSound();
    }
}

ah::Sequence EnemyControl::ChaseTimer() {
    if (player->isHidden) {
        co_return;
    }
    isChasing = true;
    // The time is fixed and not extended by further sightings. It also runs on through a dizzy
    // spell: an enemy stunned 5 seconds into a chase for 4 seconds has 4.5 seconds of chase left.
    co_await ah::waitSeconds(kChaseSeconds);
    isChasing = false;
}

void EnemyControl::onTriggerEnter(ah::Collider& other) {
    ah::SceneObject& item = other.object();
    const ah::Rigidbody* body = item.getComponent<ah::Rigidbody>();
    // Only a tagged item under gravity and faster than 2.8 stuns. The isDizzy test keeps spells
    // from overlapping, where the end of the first would cut the second short.
    if (item.compareTag("Pick") && body != nullptr && body->useGravity() && !isDizzy &&
        glm::length(body->velocity()) > kStunSpeed) {
        startSequence(DizzySpell());
    }
}

ah::Sequence EnemyControl::DizzySpell() {
    if (agent) {
        agent->setSpeed(0.0f);
    }
    isDizzy = true;
    if (animController) {
        animController->setBool("Dizzy", true);
    }
    co_await ah::waitSeconds(random().range(2.8f, 7.2f));
    if (animController) {
        animController->setBool("Dizzy", false);
    }
    // The speed set to zero above is not restored here; WatchAndChase sets walking or chasing
    // speed once this flag is down and its ray hits something.
    isDizzy = false;
}

void EnemyControl::PlayCatchSound() {
    if (!voice) {
        return;
    }
    voice->setClip(chaseClip);
    if (!voice->isPlaying()) {
        voice->play();
    }
}

} // namespace game
