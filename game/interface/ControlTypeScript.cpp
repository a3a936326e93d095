/*
 * Keeps the level's control scheme in step across the stored setting, the two choice buttons, the
 * value shared through ClassWideValues and the on-screen control sets. The stored setting is the
 * source: a choice is stored first, and ChangeContr then reads it back, updates the buttons, marks
 * and shared value, and starts the delayed switch of the control sets. Storing must therefore come
 * before ChangeContr.
 */
#include "game/interface/ControlTypeScript.h"

#include "game/ClassWideValues.h"
#include "game/Show.h"
#include "game/interface/ButtonMark.h"
#include "game/menus/StoredSettings.h"
#include "platform/engine/Engine.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Button.h"

namespace game {

ControlTypeScript::ClassWide& ControlTypeScript::classWide(const ah::Engine& engine) {
    return engine.system<ClassWideValues>().controlType;
}

void ControlTypeScript::describe(ah::TypeBuilder<ControlTypeScript>& t) {
    t.field("joystickButton", &ControlTypeScript::joystickButton)
        .field("swipeButton", &ControlTypeScript::swipeButton)
        .field("swipeControls", &ControlTypeScript::swipeControls)
        .field("joystickControls", &ControlTypeScript::joystickControls)
        .operation("ChooseJoystContr", &ControlTypeScript::ChooseJoystContr)
        .operation("ChooseSwContr", &ControlTypeScript::ChooseSwContr)
        .operation("ChangeContr", &ControlTypeScript::ChangeContr)
        .operation("SetActiveContrTypeSign", &ControlTypeScript::SetActiveContrTypeSign);
}

ah::SettingsStore& ControlTypeScript::store() const {
    return engine().system<ah::SettingsStore>();
}

int ControlTypeScript::storedScheme() const {
    return StoredSettings::get(store(), StoredSettings::kContrType);
}

void ControlTypeScript::onStarted() {
    if (joystickButton) {
        joystickButton->addListener(*this, [this] { ChooseJoystContr(); });
    }
    if (swipeButton) {
        swipeButton->addListener(*this, [this] { ChooseSwContr(); });
    }
    // ChangeContr sets the marks only for a stored value of 0 or 1. This call clears both marks
    // for any other value too.
    SetActiveContrTypeSign();
    ChangeContr();
}

void ControlTypeScript::ChooseJoystContr() {
    StoredSettings::set(store(), StoredSettings::kContrType, StoredSettings::kJoystick);
    ChangeContr();
    classWide(engine()).currentControlType = kJoystick;
}

void ControlTypeScript::ChooseSwContr() {
    StoredSettings::set(store(), StoredSettings::kContrType, StoredSettings::kSwipe);
    ChangeContr();
    classWide(engine()).currentControlType = kSwipe;
}

void ControlTypeScript::ChangeContr() {
    const int scheme = storedScheme();
    // For any other stored value the buttons and the shared scheme stay as they are, but the
    // switch below still starts, and it hides both control sets without showing one.
    if (scheme == kSwipe || scheme == kJoystick) {
        // The button of the scheme in force cannot be chosen again.
        setInteractable(swipeButton.get(), scheme != kSwipe);
        setInteractable(joystickButton.get(), scheme != kJoystick);
        SetActiveContrTypeSign();
        classWide(engine()).currentControlType = scheme;
    }
    // Earlier switches go on; each reads the stored scheme only at its end, so the last
    // choice is the one shown.
    startSequence(SwitchControlSets());
}

void ControlTypeScript::SetActiveContrTypeSign() {
    // Both marks are cleared first, so at most one is showing whatever was marked before.
    showMark(swipeButton.get(), false);
    showMark(joystickButton.get(), false);
    const int scheme = storedScheme();
    if (scheme == kSwipe) {
        showMark(swipeButton.get(), true);
    } else if (scheme == kJoystick) {
        showMark(joystickButton.get(), true);
    }
}

ah::Sequence ControlTypeScript::SwitchControlSets() {
    co_await ah::waitSeconds(kSwitchStepSeconds);
    show(swipeControls, false);
    show(joystickControls, false);
    co_await ah::waitSeconds(kSwitchStepSeconds);
    // Reading the scheme here, 2.2 seconds after the start, makes overlapping switches agree. With
    // joystick chosen at 0 and swipe at 1.0, the first switch reads swipe at 2.2 and shows it; the
    // second hides the sets at 2.1 and shows swipe again at 3.2.
    const int scheme = storedScheme();
    if (scheme == kSwipe || scheme == kJoystick) {
        show(swipeControls, scheme == kSwipe);
        show(joystickControls, scheme == kJoystick);
    }
}

} // namespace game
