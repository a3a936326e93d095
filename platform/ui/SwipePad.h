#pragma once

#include "platform/ui/TouchControl.h"

namespace ah {

// A touch area for looking by swiping. Each frame it publishes how far its finger moved
// since the last frame, in canvas units times `sensitivity` (so a swipe turns the view alike
// on every screen size), as "Horizontal1" and "Vertical1" of the touch layer. It needs a
// raycast-target graphic on its object to be touched, usually a clear image over its area.
class SwipePad : public TouchControl {
public:
    static void describe(TypeBuilder<SwipePad>& t);

    void setSensitivity(float s) { sensitivity_ = s; }

    void publish(TouchControlLayer& touch, AxisValues& virtualAxes) override;

protected:
    void dragged(const PointerEventData& event) override;
    // A swipe that lifts before the frame publishes still counts; a hidden pad drops it.
    void hidden() override { moved_ = Vec2{0.0f}; }

private:
    float sensitivity_ = 1.0f;
    Vec2 moved_{0.0f};
};

} // namespace ah
