/*
 * Ties a control to one finger and sums its values into the axes. A press stores the pointer id,
 * and drags and lifts count only while their id matches it. Hiding the control clears the id, so
 * later moves of that finger are ignored until a new press.
 */
#include "platform/ui/TouchControl.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UiSystem.h"

namespace ah {

namespace {

void addAxis(AxisTarget target, std::string_view name, float value, TouchControlLayer& touch,
             AxisValues& virtualAxes) {
    if (name.empty() || value == 0.0f) {
        return;
    }
    // Values add up per name: 0.3 already on the axis plus 0.5 here writes 0.8.
    if (target == AxisTarget::Touch) {
        touch.setAxis(name, touch.axis(name) + value);
        return;
    }
    // The map's std::less<> allows a search by string_view; a std::string is built only for a new
    // name.
    auto it = virtualAxes.find(name);
    if (it == virtualAxes.end()) {
        virtualAxes.emplace(std::string(name), value);
    } else {
        it->second += value;
    }
}

} // namespace

void TouchControl::onActivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->addTouchControl(*this);
    }
}

void TouchControl::onDeactivated() {
    finger_.reset();
    hidden();
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->removeTouchControl(*this);
    }
}

void TouchControl::onPointerDown(const PointerEventData& event) {
    if (!finger_) {
        finger_ = event.pointerId;
        pressed(event);
    }
}

void TouchControl::onPointerDrag(const PointerEventData& event) {
    if (finger_ == event.pointerId) {
        dragged(event);
    }
}

void TouchControl::onPointerUp(const PointerEventData& event) {
    if (finger_ == event.pointerId) {
        finger_.reset();
        lifted();
    }
}

void TouchControl::addAxes(AxisTarget target, Vec2 value, TouchControlLayer& touch,
                           AxisValues& virtualAxes) const {
    addAxis(target, horizontalAxis_, value.x, touch, virtualAxes);
    addAxis(target, verticalAxis_, value.y, touch, virtualAxes);
}

} // namespace ah
