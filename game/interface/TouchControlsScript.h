#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Concealable;
class InputSystem;
} // namespace ah

namespace game {

// The on-screen sticks and the run button are for fingers: `touchControls` (the group that
// holds them) shows from the start on a touch screen, and on a desktop from the first
// touch; after a while of mouse, keyboard or gamepad play without a touch it goes out of
// sight again. It is concealed rather than switched off, so the run key still holds the run
// button and the level still shows and hides the sets inside as before.
class TouchControlsScript : public ah::Component {
public:
    static void describe(ah::TypeBuilder<TouchControlsScript>& t);
    // Seconds of play by other devices after the last touch before the controls go.
    static constexpr double kHideAfter = 20.0;

    ah::Ref<ah::Concealable> touchControls;

protected:
    void onStarted() override;
    void onFrame() override;

private:
    void conceal(bool concealed);
    bool concealed() const;

    ah::InputSystem* input_ = nullptr;
    double lastTouch_ = 0.0;
};

} // namespace game
