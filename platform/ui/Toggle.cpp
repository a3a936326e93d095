/*
 * Clicks and submits both end in setIsOn, which stores the new state, updates the checkmark and
 * only then notifies, so a callback that reads isOn already sees the new value.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/SceneObject.h"

namespace ah {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    describeWidget(t);
    t.field("isOn", &Toggle::isOn_)
        .field("checkmark", &Toggle::checkmark_)
        .field("onValueChanged", &Toggle::onValueChanged_);
}

void Toggle::onCreated() {
    InteractiveWidget::onCreated();
    showCheckmark();
}

void Toggle::setIsOn(bool on) {
    // Setting the present value again notifies no one, so a callback may repeat it without
    // looping.
    if (on == isOn_) {
        return;
    }
    isOn_ = on;
    showCheckmark();
    for (const OperationBinding& binding : onValueChanged_) {
        binding.call();
    }
    listeners_.call(isOn_);
}

void Toggle::onPointerClick(const PointerEventData& /*event*/) {
    submit();
}

void Toggle::submit() {
    if (isInteractive()) {
        setIsOn(!isOn_);
    }
}

void Toggle::showCheckmark() {
    if (SceneObject* mark = checkmark_.get()) {
        mark->setActive(isOn_);
    }
}

} // namespace ah
