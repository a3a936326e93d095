/*
 * Decides in every frame whether play wants the mouse captured, and passes that on just when the
 * answer changes. The hint follows a second comparison, against the real capture state, so it also
 * catches changes made elsewhere, such as by Tab.
 */
#include "game/interface/MouseCaptureScript.h"

#include "game/Show.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TextTable.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Text.h"

namespace game {

void MouseCaptureScript::describe(ah::TypeBuilder<MouseCaptureScript>& t) {
    t.field("hint", &MouseCaptureScript::hint);
}

void MouseCaptureScript::onStarted() {
    input_ = &engine().system<ah::InputSystem>();
}

bool MouseCaptureScript::touch() const {
    return input_->touchScreen() || input_->lastUsed() == ah::InputKind::Touch;
}

void MouseCaptureScript::onFrame() {
    // A window is up whenever a menu is: each of them takes the focus of the keyboard.
    const bool wanted = !touch() && !input_->menuUp();
    // wanted_ starts empty, which differs from both true and false, so the first frame applies its
    // answer.
    if (wanted != wanted_) {
        wanted_ = wanted;
        input_->setMouseCaptured(wanted);
    }
    show(hint, !touch() && !input_->menuUp());
    if (input_->mouseCaptured() != shownCaught_) {
        shownCaught_ = input_->mouseCaptured();
        Relabel();
    }
}

void MouseCaptureScript::Relabel() {
    const auto* texts = engine().findSystem<ah::TextTable>();
    // shownCaught_ is empty until the first onFrame, so an earlier Relabel writes nothing.
    if (hint && texts != nullptr && shownCaught_) {
        hint->setText(texts->text(*shownCaught_ ? "mouse.caught" : "mouse.free"));
    }
}

} // namespace game
