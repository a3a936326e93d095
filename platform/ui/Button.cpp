/*
 * Describes a button's fields and routes pointer clicks through click(), which calls the scene's
 * bindings and listeners only while the button is interactive.
 */
#include "platform/ui/Button.h"

namespace ah {

void Button::describe(TypeBuilder<Button>& t) {
    describeWidget(t);
    t.field("onClick", &Button::onClick_).field("virtualButton", &Button::virtualButton_);
}

void Button::click() {
    if (!isInteractive()) {
        return;
    }
    for (const OperationBinding& binding : onClick_) {
        binding.call();
    }
    listeners_.call();
}

void Button::onPointerClick(const PointerEventData& /*event*/) {
    click();
}

} // namespace ah
