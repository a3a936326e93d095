/*
 * Runs the camera view from inside a hiding place. The start step finds the view, remembers its
 * rotation and switches it off; the player's Hide and UnHide switch it on and off. Each frame adds
 * look input to the remembered rotation and writes that to the view.
 */
#include "game/world/HidingCam.h"

#include "game/interface/ControlTypeScript.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/storage/SettingsStore.h"

namespace game {

void HidingCam::describe(ah::TypeBuilder<HidingCam>& t) {
    t.operation("ActivateHideCamera", &HidingCam::ActivateHideCamera)
        .operation("DisActivateHideCamera", &HidingCam::DisActivateHideCamera);
}

void HidingCam::onStarted() {
    if (transform().childCount() > 0) {
        hideView = &transform().child(0).object();
    }
    if (hideView) {
        viewRotation = hideView->transform().localRotation();
        hideView->setActive(false);
    }
}

void HidingCam::onFrame() {
    auto& input = engine().system<ah::InputSystem>();
    // Swipe control reads the touch axis and scales it down by 20; the other control types read
    // the ordinary axis at full sensitivity.
    const float yaw =
        ControlTypeScript::classWide(engine()).currentControlType != ControlTypeScript::kSwipe
            ? input.axis("Horizontal1") * lookSensitivity
            : input.touchControls().axis("Horizontal1") * lookSensitivity / 20.0f;
    // A turn to the right is a negative angle about up in our frame; applied in the view's
    // own frame, without limit.
    viewRotation = viewRotation * ah::angleAxis(-yaw, ah::kUp);
    if (hideView) {
        hideView->transform().setLocalRotation(viewRotation);
    }
}

void HidingCam::ActivateHideCamera() {
    if (hideView) {
        hideView->setActive(true);
    }
    // Reading the setting here lets a changed sensitivity apply from the next hiding. Before the
    // first one it is 0, so the view does not turn.
    lookSensitivity =
        StoredSettings::get(engine().system<ah::SettingsStore>(), StoredSettings::kSensitivity);
}

void HidingCam::DisActivateHideCamera() {
    if (hideView) {
        hideView->setActive(false);
    }
}

} // namespace game
