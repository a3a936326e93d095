#pragma once

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

namespace ah {
class Transform;
}

namespace game {

// The player's look rotator: turns the body about the up axis and the camera about its own
// x axis from look input, with the pitch clamped.
struct MouseLook {
    float XSensitivity = 25.0f;
    float YSensitivity = 16.0f;
    bool clampVerticalRotation = true;
    float MinimumX = -90.0f;
    float MaximumX = 90.0f;
    bool smooth = false;
    float smoothTime = 5.0f;
    ah::Quat m_CharacterTargetRot = ah::kIdentity;
    ah::Quat m_CameraTargetRot = ah::kIdentity;

    static void describe(ah::StructBuilder<MouseLook>& b);

    void Init(const ah::Transform& character, const ah::Transform& camera);
    // Inputs in look units; the sensitivities turn them into degrees.
    void LookRotation(ah::Transform& character, ah::Transform& camera, float yawInput,
                      float pitchInput, float frameTime);
    static ah::Quat ClampRotationAroundXAxis(ah::Quat q, float minimum, float maximum);
};

} // namespace game
