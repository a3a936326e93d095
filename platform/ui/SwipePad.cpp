/*
 * Sums drag movement between publishes, in the rectangle's local units where they can be had, and
 * hands the scaled total on once.
 */
#include "platform/ui/SwipePad.h"

#include "platform/ui/UiRect.h"

namespace ah {

void SwipePad::describe(TypeBuilder<SwipePad>& t) {
    describeAxes(t);
    t.field("sensitivity", &SwipePad::sensitivity_);
}

void SwipePad::dragged(const PointerEventData& event) {
    const UiRect* rect = getComponent<UiRect>();
    Vec2 from{0.0f};
    Vec2 to{0.0f};
    if (rect != nullptr &&
        rect->screenPointToLocalPoint(event.position - event.delta, nullptr, from) &&
        rect->screenPointToLocalPoint(event.position, nullptr, to)) {
        moved_ += to - from;
    } else {
        // Without a rectangle, or when either end cannot be converted, the raw pointer movement
        // counts instead.
        moved_ += event.delta;
    }
}

void SwipePad::publish(TouchControlLayer& touch, AxisValues& virtualAxes) {
    addAxes(AxisTarget::Touch, moved_ * sensitivity_, touch, virtualAxes);
    // Left in place, the same movement would be published again.
    moved_ = Vec2{0.0f};
}

} // namespace ah
