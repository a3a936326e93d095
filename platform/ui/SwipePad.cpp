#include "platform/ui/SwipePad.h"

#include "platform/engine/Engine.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiSystem.h"

namespace ah {

void SwipePad::describe(TypeBuilder<SwipePad>& t) {
    t.field("horizontalAxis", &SwipePad::horizontalAxis_)
        .field("verticalAxis", &SwipePad::verticalAxis_)
        .field("sensitivity", &SwipePad::sensitivity_);
}

void SwipePad::onActivated() {
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->addTouchControl(*this, *this);
    }
}

void SwipePad::onDeactivated() {
    pointer_.reset();
    moved_ = Vec2{0.0f};
    if (auto* ui = engine().findSystem<UiSystem>()) {
        ui->removeTouchControl(*this);
    }
}

void SwipePad::onPointerDown(const PointerEventData& event) {
    if (!pointer_) {
        pointer_ = event.pointerId;
    }
}

void SwipePad::onPointerDrag(const PointerEventData& event) {
    if (pointer_ != event.pointerId) {
        return;
    }
    const UiRect* rect = getComponent<UiRect>();
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    if (rect != nullptr &&
        rect->screenPointToLocalPoint(event.position - event.delta, nullptr, from) &&
        rect->screenPointToLocalPoint(event.position, nullptr, to)) {
        moved_ += to - from;
    } else {
        moved_ += event.delta;
    }
}

void SwipePad::onPointerUp(const PointerEventData& event) {
    if (pointer_ == event.pointerId) {
        pointer_.reset();
    }
}

void SwipePad::publish(TouchControlLayer& touch, AxisValues& virtualAxes) {
    addAxis(AxisTarget::Touch, horizontalAxis_, moved_.x * sensitivity_, touch, virtualAxes);
    addAxis(AxisTarget::Touch, verticalAxis_, moved_.y * sensitivity_, touch, virtualAxes);
    moved_ = Vec2{0.0f};
}

} // namespace ah
