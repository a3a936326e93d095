#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Math.h"

namespace game {

// A hiding place (tagged "Bed", with a trigger volume). Its first child is the view from
// inside, a camera that takes over the screen while the player hides there. The view turns
// left and right with the look input, every frame, whether or not it is in use.
class HidingCam : public ah::Component {
public:
    static void describe(ah::TypeBuilder<HidingCam>& t);

    ah::Ref<ah::SceneObject> hideView;
    ah::Quat viewRotation = ah::kIdentity;
    // Read from the stored settings at every activation; 0 until the first.
    float lookSensitivity = 0.0f;

    void ActivateHideCamera();
    void DisActivateHideCamera();

protected:
    void onStarted() override;
    void onFrame() override;
};

} // namespace game
