/*
 * Registers the scope with the UiSystem on activation and removes it on deactivation, doing
 * neither when the engine has no such system.
 */
#include "platform/ui/FocusScope.h"

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiSystem.h"

namespace ah {

void FocusScope::describe(TypeBuilder<FocusScope>& t) {
    t.field("firstFocus", &FocusScope::firstFocus_)
        .field("cancelButton", &FocusScope::cancelButton_);
}

void FocusScope::onActivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->addFocusScope(*this);
    }
}

void FocusScope::onDeactivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->removeFocusScope(*this);
    }
}

} // namespace ah
