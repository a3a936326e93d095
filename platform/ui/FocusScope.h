#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"

namespace ah {

class Button;
class InteractiveWidget;

// A menu or a window whose buttons, toggles and sliders the keyboard and a gamepad move
// between while it is the topmost one shown: arrows, d-pad or stick move the focus, Enter
// or A presses the widget in focus. `firstFocus` has the focus when it comes up (otherwise
// the first widget in reading order). When `cancelButton` is set, the back key (Esc, a
// phone's or gamepad's Back, B while a menu is up) presses it and does nothing else; without
// it the back key is the scene's.
class FocusScope : public Component {
public:
    static void describe(TypeBuilder<FocusScope>& t);

    InteractiveWidget* firstFocus() const { return firstFocus_.get(); }
    Button* cancelButton() const { return cancelButton_.get(); }
    void setCancelButton(Button* button) { cancelButton_.reset(button); }

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    Ref<InteractiveWidget> firstFocus_;
    Ref<Button> cancelButton_;
};

} // namespace ah
