#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Button;
class Engine;
class SettingsStore;
} // namespace ah

namespace game {

// The control scheme in force inside a level: 0 looks by swiping a touch area, 1 with an
// on-screen joystick. The player's look and the hiding places read it every frame. The
// level's two scheme buttons choose it and store it; the on-screen control sets of the two
// schemes follow a moment later.
class ControlTypeScript : public ah::Component {
public:
    static void describe(ah::TypeBuilder<ControlTypeScript>& t);

    static constexpr int kSwipe = 0;
    static constexpr int kJoystick = 1;
    // How long each of the two steps of a control-set switch waits, in game seconds.
    static constexpr float kSwitchStepSeconds = 1.1f;

    // What the level's scheme selection shares with the rest of a run, kept by the run
    // (ClassWideValues).
    struct ClassWide {
        // 0 until a level's scheme selection has run.
        int currentControlType = kSwipe;
    };
    static ClassWide& classWide(const ah::Engine& engine);

    ah::Ref<ah::Button> joystickButton;
    ah::Ref<ah::Button> swipeButton;
    ah::Ref<ah::SceneObject> swipeControls;
    ah::Ref<ah::SceneObject> joystickControls;

    void ChooseJoystContr();
    void ChooseSwContr();
    void ChangeContr();
    void SetActiveContrTypeSign();

    // Hides both control sets, then shows the set of the scheme stored by then.
    ah::Sequence SwitchControlSets();

protected:
    void onStarted() override;

private:
    ah::SettingsStore& store() const;
    int storedScheme() const;
};

} // namespace game
