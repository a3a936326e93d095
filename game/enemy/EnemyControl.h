#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/TriggerListener.h"

#include <vector>

namespace ah {
class Animator;
class AudioSource;
class NavAgent;
class PhysicsWorld;
class SettingsStore;
} // namespace ah

namespace game {

class FirstPersonController;

// The level's one enemy: it walks its patrol with random pauses, looks for the player along
// one sight ray a frame, chases for 13.5 seconds when it sees them, catches a player who is
// not hidden when close enough, and reels for a while when a thrown item hits it hard enough.
class EnemyControl : public ah::Component, public ah::TriggerListener {
public:
    static void describe(ah::TypeBuilder<EnemyControl>& t);

    static constexpr float kWalkSpeed = 3.0f;
    static constexpr float kChaseSpeed = 6.5f;
    static constexpr float kChaseSeconds = 13.5f;
    static constexpr float kArrivalDistance = 0.51f;
    static constexpr float kEyeHeight = 2.5f;
    static constexpr float kFieldOfView = 161.0f;
    static constexpr float kStunSpeed = 2.8f;

    // Designer values.
    ah::Ref<ah::SceneObject> catchObject;
    std::vector<ah::Ref<ah::SceneObject>> patrolPoints;
    float sightRange = 30.0f;
    float catchDistance = 4.0f;
    ah::LayerMask ignoredLayers = ah::LayerMask::none();
    ah::AudioClipRef walkClip;
    ah::AudioClipRef chaseClip;

    // Run-time state.
    int patrolIndex = 0;
    bool patrolSuspended = false;
    bool waitingAtPoint = false;
    bool isDizzy = false;
    bool isChasing = false;

    void PlayCatchSound();
    // A thrown item entering the enemy's trigger volume.
    void onTriggerEnter(ah::Collider& other) override;

protected:
    void onStarted() override;
    void onFrame() override;

private:
    void WalkSound();
    void Patrol();
    void WatchAndChase();
    float agentSpeed() const;
    ah::Sequence PauseAtPoint();
    ah::Sequence ChaseTimer();
    ah::Sequence DizzySpell();

    ah::Ref<ah::AudioSource> voice;
    ah::Ref<ah::NavAgent> agent;
    ah::Ref<ah::Animator> animController;
    ah::Ref<ah::SceneObject> playerBody;
    ah::Ref<FirstPersonController> player;
    ah::PhysicsWorld* physics_ = nullptr;
    ah::SettingsStore* settings_ = nullptr;
};

} // namespace game
