#include "app/autoplay/BotControls.h"

#include "app/autoplay/Ground.h"
#include "game/interface/ControlTypeScript.h"
#include "game/player/FirstPersonController.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

constexpr float kEyeHeight = 1.62f;
// In the swipe scheme a swipe of s turns the view s / 20 times the sensitivity.
constexpr float kSwipeUnitsPerLook = 20.0f;
constexpr float kLeastSensitivity = 0.1f;
// Turning by a share of what is left each frame settles without overshooting.
constexpr float kTurnShare = 0.6f;
// Beyond this the point counts as behind.
constexpr float kTurnAbout = 150.0f;

} // namespace

BotControls::BotControls(ah::Engine& engine, game::FirstPersonController& player)
    : input_(engine.system<ah::InputSystem>().script()), player_(&player) {}

ah::Transform& BotControls::body() const {
    return player_->transform();
}

ah::Transform* BotControls::head() const {
    // The camera rides on the player's first child.
    return body().childCount() > 0 ? &body().child(0) : nullptr;
}

void BotControls::beginFrame() {
    move(0.0f);
    swipe(0.0f, 0.0f);
    if (!looked_) {
        lastYaw_ = 0.0f;
    }
    looked_ = false;
    wantRun_ = false;
}

void BotControls::endFrame() {
    if (wantRun_ == running_) {
        return;
    }
    running_ = wantRun_;
    if (running_) {
        input_.press(ah::input::kRun);
    } else {
        input_.release(ah::input::kRun);
    }
}

ah::Vec3 BotControls::feet() const {
    return body().position();
}

ah::Vec3 BotControls::eye() const {
    return head() != nullptr ? head()->position() : feet() + ah::kUp * kEyeHeight;
}

ah::Vec3 BotControls::viewForward() const {
    return head() != nullptr ? head()->forward() : body().forward();
}

float BotControls::yawTo(ah::Vec3 point) const {
    const ah::Vec3 f = body().forward();
    ah::Vec2 to(point.x - feet().x, point.z - feet().z);
    if (glm::length(to) < 1e-4f) {
        return 0.0f;
    }
    to = glm::normalize(to);
    const ah::Vec2 forward = glm::normalize(ah::Vec2(f.x, f.z));
    // Positive: the point lies to the left, a positive turn about up.
    const float cross = forward.y * to.x - forward.x * to.y;
    return glm::degrees(std::atan2(cross, glm::dot(forward, to)));
}

void BotControls::lookAt(ah::Vec3 point, float maxDegrees) {
    float error = yawTo(point);
    // A swipe shows on screen a frame late; turning about, the point behind would seem to
    // hop from one side to the other each frame. Keep turning the way the turn began.
    if (std::abs(error) > kTurnAbout && lastYaw_ != 0.0f && (error > 0.0f) != (lastYaw_ > 0.0f)) {
        error = -error;
    }
    const float yaw = std::clamp(error * kTurnShare, -maxDegrees, maxDegrees);
    lastYaw_ = yaw;
    looked_ = true;
    const ah::Vec3 e = eye();
    const ah::Vec3 f = viewForward();
    const float pitchNow = glm::degrees(std::asin(std::clamp(f.y, -1.0f, 1.0f)));
    const float pitchWanted =
        glm::degrees(std::atan2(point.y - e.y, std::max(flatDistance(point, e), 0.1f)));
    const float pitch = std::clamp((pitchWanted - pitchNow) * kTurnShare, -maxDegrees, maxDegrees);
    swipe(yaw, pitch);
}

void BotControls::swipe(float yawDegrees, float pitchDegrees) {
    // A swipe to the right turns right: the opposite sign of a turn about up.
    const float xSensitivity = std::max(player_->m_MouseLook.XSensitivity, kLeastSensitivity);
    const float ySensitivity = std::max(player_->m_MouseLook.YSensitivity, kLeastSensitivity);
    float x = -yawDegrees / xSensitivity;
    float y = pitchDegrees / ySensitivity;
    if (game::ControlTypeScript::classWide(player_->engine()).currentControlType ==
        game::ControlTypeScript::kJoystick) {
        // The look stick turns by its whole sensitivity at full tilt, and tilts no further.
        input_.setAxis(ah::input::kHorizontal1, std::clamp(x, -1.0f, 1.0f));
        input_.setAxis(ah::input::kVertical1, std::clamp(y, -1.0f, 1.0f));
        return;
    }
    input_.setTouchAxis(ah::input::kHorizontal1, x * kSwipeUnitsPerLook);
    input_.setTouchAxis(ah::input::kVertical1, y * kSwipeUnitsPerLook);
}

void BotControls::move(float forward, float strafe) {
    input_.setAxis(ah::input::kVertical, std::clamp(forward, -1.0f, 1.0f));
    input_.setAxis(ah::input::kHorizontal, std::clamp(strafe, -1.0f, 1.0f));
}

void BotControls::tap(std::string_view button) {
    input_.tap(button);
}

void BotControls::hold(std::string_view button) {
    input_.press(button);
}

void BotControls::release(std::string_view button) {
    input_.release(button);
}

void BotControls::letGoOfEverything() {
    input_.releaseAll();
    running_ = false;
    wantRun_ = false;
}

} // namespace app
