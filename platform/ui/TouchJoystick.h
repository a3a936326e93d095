#pragma once

#include "platform/ui/TouchControl.h"

namespace ah {

class UiRect;

// An on-screen stick. The offset of its finger from the rectangle's centre over `range`
// canvas units (half the rectangle's smaller side when 0), at most 1 long, with a round dead
// zone, gives the two axes in [-1, 1]. The knob follows the finger and springs back on
// release. The look stick publishes "Horizontal1"/"Vertical1" to the touch layer; a movement
// stick on phones publishes "Horizontal"/"Vertical" with target "virtual" for the
// virtual-axis layer.
class TouchJoystick : public TouchControl {
public:
    static void describe(TypeBuilder<TouchJoystick>& t);

    // The stick's value after the dead zone.
    Vec2 value() const;
    AxisTarget target() const { return target_; }
    void setTarget(AxisTarget target) { target_ = target; }
    void setDeadZone(float deadZone) { deadZone_ = deadZone; }

    void publish(TouchControlLayer& touch, AxisValues& virtualAxes) override;

protected:
    void pressed(const PointerEventData& event) override { follow(event.position); }
    void dragged(const PointerEventData& event) override { follow(event.position); }
    void lifted() override { springBack(); }
    void hidden() override { springBack(); }

private:
    void follow(Vec2 screenPoint);
    void springBack();

    Ref<UiRect> knob_;
    float range_ = 0.0f;
    float deadZone_ = 0.0f;
    AxisTarget target_ = AxisTarget::Touch;
    Vec2 raw_{0.0f};
};

} // namespace ah
