/*
 * Keeps a widget's pressed flag in step with pointer events and deactivation. Each change of state
 * ends in applyTint, which picks one of three colours for the target graphic.
 */
#include "platform/ui/InteractiveWidget.h"

#include "platform/engine/SceneObject.h"

namespace ah {

void InteractiveWidget::onCreated() {
    // A graphic already referenced is kept; the lookup on the same object only fills an empty
    // reference.
    if (!targetGraphic_) {
        targetGraphic_.reset(getComponent<Graphic>());
    }
    applyTint();
}

void InteractiveWidget::onDeactivated() {
    pressed_ = false;
    applyTint();
}

void InteractiveWidget::setInteractable(bool on) {
    interactable_ = on;
    if (!on) {
        pressed_ = false;
    }
    applyTint();
}

void InteractiveWidget::onPointerDown(const PointerEventData& /*event*/) {
    if (isInteractive()) {
        pressed_ = true;
        applyTint();
    }
}

void InteractiveWidget::onPointerUp(const PointerEventData& /*event*/) {
    pressed_ = false;
    applyTint();
}

void InteractiveWidget::applyTint() {
    if (Graphic* g = targetGraphic_.get()) {
        g->setTint(!interactable_ ? disabledColor_ : pressed_ ? pressedColor_ : normalColor_);
    }
}

} // namespace ah
