/*
 * Turns input into the player's movement, look, stamina, sounds and camera bob. onFrame handles
 * what belongs to a drawn frame: the targets in view, stamina, the look, the jump press and the
 * moment of landing. onFixedStep moves the body and then drives footsteps and bob from the
 * velocity that results. The two meet in shared fields: onFrame sets m_JumpPressed and a grounded
 * fixed step uses it up, while the stamina left by the last frame decides whether the next step
 * runs or walks. Sliders, settings store, look sensitivity and volume are brought into line in
 * onStarted, where the order of calls matters.
 */
#include "game/player/FirstPersonController.h"

#include "game/Show.h"
#include "game/interface/ControlTypeScript.h"
#include "game/interface/UIController.h"
#include "game/menus/PlayerOptions.h"
#include "game/menus/StoredSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

#include <charconv>

namespace game {

// The registered names are plain strings, separate from the C++ members. Renaming a member leaves
// its string as it was, and changing a string breaks whatever refers to the field or operation by
// that name.
void FirstPersonController::describe(ah::TypeBuilder<FirstPersonController>& t) {
    t.field("m_IsWalking", &FirstPersonController::m_IsWalking)
        .field("m_RunstepLenghten", &FirstPersonController::m_RunstepLenghten)
        .field("m_JumpSpeed", &FirstPersonController::m_JumpSpeed)
        .field("m_StickToGroundForce", &FirstPersonController::m_StickToGroundForce)
        .field("m_GravityMultiplier", &FirstPersonController::m_GravityMultiplier)
        .field("m_MouseLook", &FirstPersonController::m_MouseLook)
        .field("m_UseHeadBob", &FirstPersonController::m_UseHeadBob)
        .field("m_HeadBob", &FirstPersonController::m_HeadBob)
        .field("m_JumpBob", &FirstPersonController::m_JumpBob)
        .field("m_StepInterval", &FirstPersonController::m_StepInterval)
        .field("m_FootstepSounds", &FirstPersonController::m_FootstepSounds)
        .field("m_JumpSound", &FirstPersonController::m_JumpSound)
        .field("m_LandSound", &FirstPersonController::m_LandSound)
        .field("holdPoint", &FirstPersonController::holdPoint)
        .field("ignoreLayers", &FirstPersonController::ignoreLayers)
        .field("throwSound", &FirstPersonController::throwSound)
        .field("doorSound", &FirstPersonController::doorSound)
        .field("unlockSound", &FirstPersonController::unlockSound)
        .field("eatSound", &FirstPersonController::eatSound)
        .field("caughtSound", &FirstPersonController::caughtSound)
        .operation("RunButtonDown", &FirstPersonController::RunButtonDown)
        .operation("RunButtonUp", &FirstPersonController::RunButtonUp)
        .operation("CheckStartSettings", &FirstPersonController::CheckStartSettings)
        .operation("UpdateSensitOptions", &FirstPersonController::UpdateSensitOptions)
        .operation("DropButtonDown", &FirstPersonController::DropButtonDown)
        .operation("DropButtonUp", &FirstPersonController::DropButtonUp)
        .operation("PickUpItem", &FirstPersonController::PickUpItem)
        .operation("ControlDoor", &FirstPersonController::ControlDoor)
        .operation("OpenLock", &FirstPersonController::OpenLock)
        .operation("Hide", &FirstPersonController::Hide)
        .operation("UnHide", &FirstPersonController::UnHide)
        .operation("EatFood", &FirstPersonController::EatFood)
        .operation("UpdatePagesNumber", &FirstPersonController::UpdatePagesNumber)
        .operation("WinGame", &FirstPersonController::WinGame)
        .operation("GameOver", &FirstPersonController::GameOver);
}

void FirstPersonController::onStarted() {
    physics_ = &engine().system<ah::PhysicsWorld>();
    input_ = &engine().system<ah::InputSystem>();
    audio_ = &engine().system<ah::AudioSystem>();
    settings_ = &engine().system<ah::SettingsStore>();

    foodCount = 0;
    // Level scenes are named by their number; any other name reads as level 0.
    const std::string& scene = scenes().activeName();
    // from_chars leaves its output untouched when the name does not begin with a number, so the
    // zero must be set first. A scene named "12" gives 12; "SchoolSceneMenu" gives 0.
    levelNumber = 0;
    std::from_chars(scene.data(), scene.data() + scene.size(), levelNumber);

    // Without a Canvas that carries a UIController, ui and the slider references stay empty, which
    // is why later code tests them before use.
    if (ah::SceneObject* canvas = scenes().findByName("Canvas")) {
        ui = canvas->getComponent<UIController>();
    }
    if (ui) {
        staminaSlider = ui->staminaSlider;
        staminaBar = ui->staminaBar;
        sensitivitySlider = ui->sensitivitySlider;
        volumeSlider = ui->volumeSlider;
        throwForceSlider = ui->throwForceSlider;
        if (throwForceSlider) {
            throwForceSlider->setMaxValue(kThrowForceMax);
        }
        if (ui->doorButton) {
            doorButtonWidget = ui->doorButton->getComponent<ah::Button>();
        }
        show(staminaBar, false);
        show(ui->pageTakenNotice, false);
    }
    // Must run before UpdateSensitOptions below, which writes the sliders' values into the store:
    // were the sliders not loaded from the store first, their initial values would overwrite the
    // player's saved sensitivity and volume.
    CheckStartSettings();
    if (staminaSlider) {
        staminaSlider->setMaxValue(1.0f);
    }
    stamina = staminaMax;
    if (ui && ui->lockButton) {
        lockButtonWidget = ui->lockButton->getComponent<ah::Button>();
    }
    isGameOver = false;
    if (ui) {
        show(ui->throwButton, false);
    }
    isCarrying = false;

    m_Body = getComponent<ah::CharacterBody>();
    m_ViewCamera = ah::Camera::main(engine());
    if (m_ViewCamera) {
        m_ViewCamera->fieldOfView = PlayerOptions::fieldOfView(*settings_);
        // Taken before any bobbing moves the camera; ApplyHeadBob returns to this height whenever
        // the player stands still or is in the air.
        m_CameraRestPosition = m_ViewCamera->transform().localPosition();
        m_HeadBob.setUp(m_ViewCamera->transform(), m_StepInterval);
    }
    m_JumpInProgress = false;
    m_StepProgress = 0.0f;
    m_NextStepMark = 0.0f;
    m_Audio = getComponent<ah::AudioSource>();
    if (m_ViewCamera) {
        m_MouseLook.Init(transform(), m_ViewCamera->transform());
    }
    UpdateSensitOptions();
    // Comes after UpdateSensitOptions because both set the listener volume and the last call
    // decides it.
    ApplyStoredVolume();
}

void FirstPersonController::onFrame() {
    if (m_ViewCamera) {
        const ah::Vec2 screen = engine().system<ah::RenderSystem>().screenSize();
        // Halved as whole numbers, so the centre falls on a full pixel: a width of 1281 gives 640,
        // not 640.5.
        screenCenter = {static_cast<float>(static_cast<int>(screen.x) / 2),
                        static_cast<float>(static_cast<int>(screen.y) / 2), 0.0f};
        viewRay = m_ViewCamera->screenPointToRay({screenCenter.x, screenCenter.y});
    }
    // Once the controls have gone, nothing in view brings a button back.
    if (!controlsGone()) {
        CheckPickUpTarget();
        CheckDoorTarget();
        CheckLockTarget();
    }

    const float dt = time().deltaTime();
    if (staminaSlider) {
        // The slider's maximum is 1, so it takes a fraction: 50 of 100 stamina shows as 0.5.
        staminaSlider->setValue(stamina / staminaMax);
    }
    // Recovery runs even while the player is running, so a held run button costs 25 - 9 = 16 a
    // second net, and a full budget of 100 lasts about 6.25 seconds.
    stamina += dt * staminaRecovery;
    if (stamina <= 0.0f) {
        stamina = 0.0f;
    }
    if (stamina < staminaMax) {
        show(staminaBar, !controlsGone());
    } else {
        stamina = staminaMax;
        show(staminaBar, false);
    }
    // The drain comes after the clamp to zero on purpose of the speed test in onFixedStep: an
    // exhausted runner ends each frame just below zero and so walks. At 60 frames a second, 0
    // drops to about -0.42, recovers to -0.27, is clamped to 0 and drops to -0.42 again. Clamping
    // after the drain would leave 0, which still counts as enough to run.
    if (runHeld) {
        stamina -= dt * staminaDrain;
    }
    if (!isHidden && !controlsGone()) {
        ApplyLook();
    }
    // The press is held until a fixed step uses it, since a frame may pass without one and the
    // press would be lost. It is cleared only on the ground, so a press made in the air jumps on
    // landing.
    if (!m_JumpPressed) {
        m_JumpPressed = input_->buttonDown("Jump");
    }
    const bool grounded = m_Body && m_Body->isGrounded();
    // m_WasGrounded starts false, so the first grounded frame of a level also counts as a landing,
    // with its sound and camera dip.
    if (grounded && !m_WasGrounded) {
        m_JumpBob.start();
        PlayLandingClip();
        m_MoveVelocity.y = 0.0f;
        m_JumpInProgress = false;
    }
    // Walking off an edge starts the fall from rest instead of with the downward speed that held
    // the player to the ground. m_JumpInProgress keeps this from cancelling the upward speed of a
    // jump.
    if (!grounded && !m_JumpInProgress && m_WasGrounded) {
        m_MoveVelocity.y = 0.0f;
    }
    m_WasGrounded = grounded;
    FollowHoldPoint();
}

void FirstPersonController::onFixedStep() {
    if (!m_Body) {
        return;
    }
    const float dt = time().fixedDeltaTime();
    if (controlsGone()) {
        // Only the horizontal speed stops; gravity below still applies, so a player caught in the
        // air comes down.
        currentSpeed = 0.0f;
    } else {
        currentSpeed = runHeld && stamina >= 0.0f ? kRunSpeed : kWalkSpeed;
        ReadMoveInput();
    }
    ah::Vec3 desired = transform().forward() * m_MoveInput.y + transform().right() * m_MoveInput.x;
    ah::Vec3 normal{0.0f};
    // Looks for the ground under the body so that movement can follow its slope; triggers are
    // ignored because they are not something to stand on.
    if (auto hit = physics_->sphereCast(transform().position(), m_Body->radius, -ah::kUp,
                                        m_Body->height / 2.0f, ah::LayerMask::all(),
                                        ah::TriggerQuery::Ignore)) {
        normal = hit->normal;
    }
    // Normalizing drops the strength of the input, so a half-pushed stick still moves at full
    // speed. Only x and z are used afterwards: straight up a 30 degree slope, walking at 6 covers
    // about 5.2 horizontally. The y part is left alone because it carries the fall from step to
    // step.
    desired = ah::normalizedOrZero(ah::projectOnPlane(desired, normal));
    m_MoveVelocity.x = desired.x * currentSpeed;
    m_MoveVelocity.z = desired.z * currentSpeed;
    if (m_Body->isGrounded()) {
        // A constant downward push keeps the body in contact on slopes and steps; a jump replaces
        // it rather than adding to it.
        m_MoveVelocity.y = -m_StickToGroundForce;
        if (m_JumpPressed) {
            m_MoveVelocity.y = m_JumpSpeed;
            PlayJumpClip();
            m_JumpPressed = false;
            m_JumpInProgress = true;
        }
    } else {
        m_MoveVelocity += physics_->gravity() * m_GravityMultiplier * dt;
    }
    // move takes a displacement, hence the factor dt. The flags it returns are kept for
    // onBodyTouch.
    m_LastCollision = m_Body->move(m_MoveVelocity * dt);
    AdvanceFootsteps(currentSpeed);
    ApplyHeadBob(currentSpeed);
    m_JumpBob.step(dt);
}

void FirstPersonController::ReadMoveInput() {
    const float h = input_->axis("Horizontal");
    // Holding the run button drives forward at full input whatever the stick says.
    const float v = runHeld ? 1.0f : input_->axis("Vertical");
    m_MoveInput = {h, v};
    // Limits a diagonal: (1, 1) becomes about (0.71, 0.71), while shorter inputs stay as they are.
    if (glm::dot(m_MoveInput, m_MoveInput) > 1.0f) {
        m_MoveInput = glm::normalize(m_MoveInput);
    }
}

void FirstPersonController::ApplyLook() {
    if (!m_ViewCamera) {
        return;
    }
    float h = 0.0f;
    float v = 0.0f;
    if (ControlTypeScript::classWide(engine()).currentControlType == ControlTypeScript::kJoystick) {
        h = input_->axis("Horizontal1");
        v = input_->axis("Vertical1");
    } else {
        // Touch readings are divided by 20 before the shared sensitivity applies, so a reading of
        // 10 turns like a joystick axis at 0.5. Any control type other than kJoystick takes this
        // branch.
        h = input_->touchControls().axis("Horizontal1") / 20.0f;
        v = input_->touchControls().axis("Vertical1") / 20.0f;
    }
    if (PlayerOptions::on(*settings_, PlayerOptions::kInvertLook)) {
        v = -v;
    }
    m_MouseLook.LookRotation(transform(), m_ViewCamera->transform(), h, v, time().deltaTime());
}

// Progress grows by the actual speed plus the intended speed. Walking at 6 with a factor of 1 adds
// 12 a second, so an interval of 5 gives a step about every 0.42 seconds; running at 9 gives one
// about every 0.28.
void FirstPersonController::AdvanceFootsteps(float speed) {
    const ah::Vec3 velocity = m_Body->velocity();
    if (velocity != ah::Vec3{0.0f} && m_MoveInput != ah::Vec2{0.0f}) {
        m_StepProgress +=
            (glm::length(velocity) + speed * stepSpeedFactor()) * time().fixedDeltaTime();
    }
    if (m_StepProgress > m_NextStepMark) {
        // The mark moves on even if PlayFootstep then stays silent, so steps missed in the air are
        // not made up later.
        m_NextStepMark = m_StepProgress + m_StepInterval;
        PlayFootstep();
    }
}

void FirstPersonController::PlayFootstep() {
    // At least two clips are needed, because slot 0 is never drawn from.
    if (!m_Body->isGrounded() || !m_Audio || m_FootstepSounds.size() < 2) {
        return;
    }
    // Never the clip that played last: it waits in slot 0.
    const int n = random().range(1, static_cast<int>(m_FootstepSounds.size()));
    const ah::AudioClipRef played = m_FootstepSounds[static_cast<std::size_t>(n)];
    m_Audio->playOneShot(played);
    // Swaps the played clip into slot 0. With A, B, C and a draw of 2, C plays and the order
    // becomes C, B, A, leaving B and A for the next draw.
    m_FootstepSounds[static_cast<std::size_t>(n)] = m_FootstepSounds[0];
    m_FootstepSounds[0] = played;
}

void FirstPersonController::PlayJumpClip() {
    if (m_Audio) {
        m_Audio->setClip(m_JumpSound);
        m_Audio->play();
    }
}

void FirstPersonController::PlayLandingClip() {
    if (m_Audio) {
        m_Audio->setClip(m_LandSound);
        m_Audio->play();
    }
    // Brings the next footstep close after the landing: at a walking gain of 12 a second, 0.5 is
    // reached in about 0.04 seconds.
    m_NextStepMark = m_StepProgress + 0.5f;
}

void FirstPersonController::ApplyHeadBob(float speed) {
    if (!m_UseHeadBob || !m_ViewCamera) {
        return;
    }
    ah::Transform& camera = m_ViewCamera->transform();
    const ah::Vec3 velocity = m_Body->velocity();
    if (velocity != ah::Vec3{0.0f} && m_Body->isGrounded()) {
        ah::Vec3 p = m_HeadBob.position(glm::length(velocity) + speed * stepSpeedFactor(),
                                        time().deltaTime());
        p.y -= m_JumpBob.offset();
        camera.setLocalPosition(p);
    } else {
        // Keeps the sideways position the bob left and resets only the height, so the landing dip
        // still shows while standing still.
        ah::Vec3 p = camera.localPosition();
        p.y = m_CameraRestPosition.y - m_JumpBob.offset();
        camera.setLocalPosition(p);
    }
}

// The comparison is for exactly Below, so a move that also met something at the side still pushes.
// The impulse is a tenth of the incoming velocity: 0.9 for a run at 9.
void FirstPersonController::onBodyTouch(const ah::BodyTouch& touch) {
    // Standing on a loose body does not shove it; walking into one does.
    if (m_LastCollision == ah::CollisionFlags::Below || touch.collider == nullptr) {
        return;
    }
    // Colliders without a rigidbody, and kinematic bodies, are not pushed.
    ah::Rigidbody* body = touch.collider->attachedRigidbody();
    if (body == nullptr || body->isKinematic()) {
        return;
    }
    // The body's velocity as it ran in: after a move the body blocked, its velocity is zero,
    // and a push by that would never move anything.
    body->addImpulseAtPoint(touch.bodyVelocity * 0.1f, touch.point);
}

void FirstPersonController::RunButtonDown() {
    runHeld = true;
}

void FirstPersonController::RunButtonUp() {
    runHeld = false;
}

// Carries the stored values to the sliders; UpdateSensitOptions carries them the other way. Each
// maximum is set first, so the value arrives in a slider that already has its full range.
void FirstPersonController::CheckStartSettings() {
    if (sensitivitySlider) {
        sensitivitySlider->setMaxValue(kSensitivityMax);
        sensitivitySlider->setValue(StoredSettings::get(*settings_, StoredSettings::kSensitivity));
    }
    if (volumeSlider) {
        volumeSlider->setMaxValue(1.0f);
        volumeSlider->setValue(StoredSettings::get(*settings_, StoredSettings::kVolume));
    }
}

// The sliders are the source here, and a missing one leaves its stored value alone. Without the
// sensitivity slider, m_MouseLook also keeps the sensitivity it had.
void FirstPersonController::UpdateSensitOptions() {
    if (sensitivitySlider) {
        const float sensitivity = sensitivitySlider->value();
        StoredSettings::set(*settings_, StoredSettings::kSensitivity, sensitivity);
        m_MouseLook.XSensitivity = sensitivity;
        // A slider at 4.9 gives 4.9 sideways and 2.94 up and down.
        m_MouseLook.YSensitivity = sensitivity * kPitchShare;
    }
    if (volumeSlider) {
        StoredSettings::set(*settings_, StoredSettings::kVolume, volumeSlider->value());
    }
    audio_->setListenerVolume(StoredSettings::get(*settings_, StoredSettings::kVolume) * 0.5f);
}

// The player's own audio source plays at a tenth of the stored volume, so 0.8 becomes 0.08, while
// the listener takes the stored value itself.
void FirstPersonController::ApplyStoredVolume() {
    const float volume = StoredSettings::get(*settings_, StoredSettings::kVolume);
    if (m_Audio) {
        m_Audio->setVolume(volume / 10.0f);
    }
    if (volumeSlider) {
        volumeSlider->setValue(volume);
    }
    audio_->setListenerVolume(volume);
}

} // namespace game
