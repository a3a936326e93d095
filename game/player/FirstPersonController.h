#pragma once

#include "game/player/MouseLook.h"
#include "platform/audio/AudioClip.h"
#include "platform/camerafx/HeadBob.h"
#include "platform/camerafx/JumpBob.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"
#include "platform/physics/BodyTouchListener.h"
#include "platform/physics/CollisionFlags.h"
#include "platform/physics/RayHit.h"
#include "platform/physics/TriggerListener.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ah {
class AudioSource;
class AudioSystem;
class Button;
class Camera;
class CharacterBody;
class InputSystem;
class PhysicsWorld;
class SettingsStore;
class Slider;
} // namespace ah

namespace game {

class DoorContrScript;
class HidingCam;
class LockControl;
class UIController;

// The player: walks and runs on a stamina budget, jumps, looks around, bobs the camera and
// plays its footsteps; carries and throws items, works doors and locks, hides, eats; and
// counts pages and ends the level won or caught. Other components read its flags (the
// enemy reads isHidden, isGameOver and isGameWon) and call GameOver and UpdateSensitOptions.
class FirstPersonController : public ah::Component,
                              public ah::TriggerListener,
                              public ah::BodyTouchListener {
public:
    static void describe(ah::TypeBuilder<FirstPersonController>& t);

    // Movement, set by the designer.
    bool m_IsWalking = true;
    float m_RunstepLenghten = 0.7f;
    float m_JumpSpeed = 4.0f;
    float m_StickToGroundForce = 10.0f;
    float m_GravityMultiplier = 2.0f;
    MouseLook m_MouseLook;
    bool m_UseHeadBob = true;
    ah::HeadBob m_HeadBob;
    ah::JumpBob m_JumpBob;
    float m_StepInterval = 5.0f;
    std::vector<ah::AudioClipRef> m_FootstepSounds;
    ah::AudioClipRef m_JumpSound;
    ah::AudioClipRef m_LandSound;

    // Interactions, set by the designer.
    ah::Ref<ah::SceneObject> holdPoint;
    ah::LayerMask ignoreLayers = ah::LayerMask::none();
    ah::AudioClipRef throwSound;
    ah::AudioClipRef doorSound;
    ah::AudioClipRef unlockSound;
    ah::AudioClipRef eatSound;
    ah::AudioClipRef caughtSound;

    static constexpr float staminaMax = 100.0f;
    static constexpr float staminaRecovery = 9.0f;
    static constexpr float staminaDrain = 25.0f;
    // Units per second: running while the run button is held and stamina lasts, else walking.
    static constexpr float kRunSpeed = 9.0f;
    static constexpr float kWalkSpeed = 6.0f;
    // The look turns up and down at this share of its sensitivity.
    static constexpr float kPitchShare = 0.6f;
    // The top of the options slider's look sensitivity.
    static constexpr float kSensitivityMax = 40.0f;
    // The throw-force gauge climbs to its top and falls back by one step a frame.
    static constexpr float kThrowForceMax = 2.3f;
    static constexpr float kThrowForceStep = 0.035f;

    // Run-time state others read.
    float currentSpeed = 0.0f;
    float stamina = 0.0f;
    bool runHeld = false;
    bool isHidden = false;
    bool isGameOver = false;
    bool isGameWon = false;
    bool isCarrying = false;
    bool hasKey = false;
    bool chargingThrow = false;
    float throwForce = 1.0f;
    int levelNumber = 0;
    int foodCount = 0;
    ah::Ray viewRay;
    ah::Ref<ah::SceneObject> targetItem;
    ah::Ref<DoorContrScript> targetDoor;
    ah::Ref<LockControl> targetLock;
    ah::Ref<HidingCam> hidingPlace;

    // Bound to on-screen buttons.
    void RunButtonDown();
    void RunButtonUp();
    void CheckStartSettings();
    void UpdateSensitOptions();
    void DropButtonDown();
    void DropButtonUp();
    void PickUpItem();
    void ControlDoor();
    void OpenLock();
    void Hide();
    void UnHide();
    void EatFood();
    // Pages and the two ends of a level.
    void UpdatePagesNumber();
    void WinGame();
    void GameOver();

    void onTriggerEnter(ah::Collider& other) override;
    void onTriggerLeave(ah::Collider& other) override;
    void onBodyTouch(const ah::BodyTouch& touch) override;

protected:
    void onStarted() override;
    void onFrame() override;
    void onFixedStep() override;

private:
    // Movement and look.
    void ReadMoveInput();
    void ApplyLook();
    void AdvanceFootsteps(float speed);
    void PlayFootstep();
    void PlayJumpClip();
    void PlayLandingClip();
    void ApplyHeadBob(float speed);
    void ApplyStoredVolume();
    float stepSpeedFactor() const { return m_IsWalking ? 1.0f : m_RunstepLenghten; }
    // Interactions.
    void CheckPickUpTarget();
    void CheckDoorTarget();
    void CheckLockTarget();
    // The door and lock rays' hit when it is an object of this tag.
    ah::SceneObject* actionRayHit(std::string_view tag);
    // An action is attached to its button once per stretch of targeting.
    void attachOnce(const ah::Ref<ah::Button>& button, bool& listenerSet,
                    void (FirstPersonController::*action)());
    // The target is lost: its button hides and lets go of the action.
    void loseActionTarget(ah::SceneObject* button, const ah::Ref<ah::Button>& widget,
                          bool& listenerSet);
    void FollowHoldPoint();
    void ThrowItem();
    ah::Sequence ThrowForceCycle();
    void playOnce(const ah::AudioClipRef& clip);
    // Ends.
    ah::Sequence WinSequence();
    ah::Sequence CaughtSequence();
    // Caught, or won with the level-complete window up: the player neither looks nor moves,
    // and no control stays drawn under the window.
    bool controlsGone() const { return isGameOver || endWindowUp_; }
    void putAwayControls();

    ah::PhysicsWorld* physics_ = nullptr;
    ah::InputSystem* input_ = nullptr;
    ah::AudioSystem* audio_ = nullptr;
    ah::SettingsStore* settings_ = nullptr;

    ah::Ref<UIController> ui;
    ah::Ref<ah::Slider> staminaSlider;
    ah::Ref<ah::SceneObject> staminaBar;
    ah::Ref<ah::Slider> sensitivitySlider;
    ah::Ref<ah::Slider> volumeSlider;
    ah::Ref<ah::Slider> throwForceSlider;
    ah::Ref<ah::Button> doorButtonWidget;
    ah::Ref<ah::Button> lockButtonWidget;
    ah::Vec3 screenCenter{0.0f};
    ah::Ref<ah::Camera> m_ViewCamera;
    ah::Ref<ah::AudioSource> m_Audio;
    ah::Ref<ah::CharacterBody> m_Body;
    ah::Vec2 m_MoveInput{0.0f};
    ah::Vec3 m_MoveVelocity{0.0f};
    ah::CollisionFlags m_LastCollision = ah::CollisionFlags::None;
    ah::Vec3 m_CameraRestPosition{0.0f};
    bool m_JumpPressed = false;
    bool m_JumpInProgress = false;
    bool m_WasGrounded = false;
    float m_StepProgress = 0.0f;
    float m_NextStepMark = 0.0f;
    bool pickUpListenerSet = false;
    bool doorListenerSet = false;
    bool lockListenerSet = false;
    ah::SequenceId throwForceRoutine = ah::kNoSequence;
    std::optional<ah::RayHit> viewHit;
    bool endWindowUp_ = false;
};

} // namespace game
