/*
 * Lets an input frame through when the window has focus, or regardless of focus when forceActive_
 * is on.
 */
#include "platform/ui/PointerKeyboardModule.h"

#include "platform/ui/UiInput.h"

namespace ah {

void PointerKeyboardModule::describe(TypeBuilder<PointerKeyboardModule>& t) {
    t.field("forceActive", &PointerKeyboardModule::forceActive_);
}

bool PointerKeyboardModule::accepts(const UiInputFrame& frame) const {
    return forceActive_ || frame.hasFocus;
}

} // namespace ah
