/*
 * Turns look input into rotations of the body and the camera. Init copies the current rotations
 * into two targets and has to run before the first LookRotation, or the view would head for the
 * identity rotation. LookRotation adds input to the targets, limits the pitch, then sets the
 * transforms to them or eases towards them.
 */
#include "game/player/MouseLook.h"

#include "platform/engine/Transform.h"

#include <algorithm>
#include <cmath>

namespace game {

void MouseLook::describe(ah::StructBuilder<MouseLook>& b) {
    b.field("XSensitivity", &MouseLook::XSensitivity)
        .field("YSensitivity", &MouseLook::YSensitivity)
        .field("clampVerticalRotation", &MouseLook::clampVerticalRotation)
        .field("MinimumX", &MouseLook::MinimumX)
        .field("MaximumX", &MouseLook::MaximumX)
        .field("smooth", &MouseLook::smooth)
        .field("smoothTime", &MouseLook::smoothTime);
}

void MouseLook::Init(const ah::Transform& character, const ah::Transform& camera) {
    m_CharacterTargetRot = character.localRotation();
    m_CameraTargetRot = camera.localRotation();
}

void MouseLook::LookRotation(ah::Transform& character, ah::Transform& camera, float yawInput,
                             float pitchInput, float frameTime) {
    // With a sensitivity of 25, an input of 0.1 turns the body 2.5 degrees.
    const float yaw = yawInput * XSensitivity;
    const float pitch = pitchInput * YSensitivity;
    // Our frame is right-handed: a turn to the right is a negative angle about up, and
    // looking up is a positive angle about the camera's x axis.
    m_CharacterTargetRot = m_CharacterTargetRot * ah::angleAxis(-yaw, ah::kUp);
    m_CameraTargetRot = m_CameraTargetRot * ah::angleAxis(pitch, ah::kRight);
    if (clampVerticalRotation) {
        m_CameraTargetRot = ClampRotationAroundXAxis(m_CameraTargetRot, MinimumX, MaximumX);
    }
    if (smooth) {
        // The factor is the share of the remaining turn made this frame: 5 * 0.02 covers a tenth
        // of it.
        character.setLocalRotation(ah::slerpClamped(character.localRotation(), m_CharacterTargetRot,
                                                    smoothTime * frameTime));
        camera.setLocalRotation(ah::slerpClamped(
            camera.localRotation(), glm::normalize(m_CameraTargetRot), smoothTime * frameTime));
    } else {
        character.setLocalRotation(m_CharacterTargetRot);
        camera.setLocalRotation(m_CameraTargetRot);
    }
}

ah::Quat MouseLook::ClampRotationAroundXAxis(ah::Quat q, float minimum, float maximum) {
    // For a turn about x alone, dividing by w leaves x as the tangent of half the angle. A pitch
    // of 120 gives 1.732, is clamped to 90 and comes back as 1. The result has w at 1 and is not
    // of unit length.
    q.x /= q.w;
    q.y /= q.w;
    q.z /= q.w;
    q.w = 1.0f;
    float angleX = 2.0f * glm::degrees(std::atan(q.x));
    angleX = std::clamp(angleX, minimum, maximum);
    q.x = std::tan(glm::radians(0.5f * angleX));
    return q;
}

} // namespace game
