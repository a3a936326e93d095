/*
 * Turns the driving finger's position into a stick vector and moves the knob with it. The offset
 * is kept in raw_ before the dead zone, which is applied on each read of value, so the knob moves
 * even while the published axes are 0.
 */
#include "platform/ui/TouchJoystick.h"

#include "platform/engine/FieldTraits.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace ah {

void TouchJoystick::describe(TypeBuilder<TouchJoystick>& t) {
    t.field("knob", &TouchJoystick::knob_)
        .field("range", &TouchJoystick::range_)
        .field("deadZone", &TouchJoystick::deadZone_);
    describeAxes(t);
    t.field("target", &TouchJoystick::target_);
}

// With a dead zone of 0.2, a raw length of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 in the same
// direction.
Vec2 TouchJoystick::value() const {
    const float length = glm::length(raw_);
    // The cap of 0.99 keeps the divisor 1 - dead above zero.
    const float dead = std::clamp(deadZone_, 0.0f, 0.99f);
    if (length <= dead || length == 0.0f) {
        return Vec2{0.0f};
    }
    // Rescaled so the value still starts at 0 at the dead zone's edge and reaches 1.
    return raw_ * ((length - dead) / (1.0f - dead) / length);
}

void TouchJoystick::follow(Vec2 screenPoint) {
    const UiRect* rect = getComponent<UiRect>();
    Vec2 local{0.0f};
    if (rect == nullptr || !rect->screenPointToLocalPoint(screenPoint, nullptr, local)) {
        return;
    }
    const Rect r = rect->rect();
    const float range = range_ > 0.0f ? range_ : std::min(r.width, r.height) * 0.5f;
    if (range <= 0.0f) {
        return;
    }
    const Vec2 centre{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    raw_ = (local - centre) / range;
    const float length = glm::length(raw_);
    // Beyond the range only the direction counts, which also stops the knob there.
    if (length > 1.0f) {
        raw_ /= length;
    }
    if (UiRect* knob = knob_.get()) {
        knob->setAnchoredPosition(raw_ * range);
    }
}

void TouchJoystick::springBack() {
    raw_ = Vec2{0.0f};
    if (UiRect* knob = knob_.get()) {
        knob->setAnchoredPosition(Vec2{0.0f});
    }
}

void TouchJoystick::publish(TouchControlLayer& touch, AxisValues& virtualAxes) {
    addAxes(target_, value(), touch, virtualAxes);
}

} // namespace ah
