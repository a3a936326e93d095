/*
 * Shows or conceals the touch controls by the time since the last touch. Every frame with a finger
 * down renews lastTouch_. Unscaled time is used, so the wait also runs while the game is paused.
 */
#include "game/interface/TouchControlsScript.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Concealable.h"

#include <algorithm>

namespace game {

void TouchControlsScript::describe(ah::TypeBuilder<TouchControlsScript>& t) {
    t.field("touchControls", &TouchControlsScript::touchControls);
}

void TouchControlsScript::onStarted() {
    input_ = &engine().system<ah::InputSystem>();
    // Counts from now, so controls shown at the start get the full wait.
    lastTouch_ = time().unscaledTime();
    conceal(!input_->touchScreen());
}

void TouchControlsScript::conceal(bool on) {
    if (touchControls) {
        touchControls->setConcealed(on);
    }
}

bool TouchControlsScript::concealed() const {
    return touchControls && touchControls->concealed();
}

void TouchControlsScript::onFrame() {
    const bool touching =
        std::any_of(input_->pointers().begin(), input_->pointers().end(),
                    [](const ah::Pointer& p) { return p.id != ah::Pointer::kMouse; });
    if (touching) {
        lastTouch_ = time().unscaledTime();
        conceal(false);
    } else if (input_->lastUsed() != ah::InputKind::Touch && !concealed() &&
               time().unscaledTime() - lastTouch_ > kHideAfter) {
        // After a last touch at 100 seconds, this comes once the clock is past 120.
        conceal(true);
    }
}

} // namespace game
