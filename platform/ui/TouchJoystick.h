#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TouchControl.h"

#include <optional>
#include <string>

namespace ah {

class UiRect;

// An on-screen stick. The finger that presses its rectangle drives it: the offset from the
// rectangle's centre over `range` canvas units (half the rectangle's smaller side when 0),
// at most 1 long, with a round dead zone, gives the two axes in [-1, 1]. The knob follows the
// finger and springs back on release. The look stick publishes "Horizontal1"/"Vertical1" to
// the touch layer; a movement stick on phones publishes "Horizontal"/"Vertical" with target
// "virtual" for the virtual-axis layer.
class TouchJoystick : public Component, public PointerHandler, public TouchControl {
public:
    static void describe(TypeBuilder<TouchJoystick>& t);

    // The stick's value after the dead zone.
    Vec2 value() const;
    bool isHeld() const { return pointer_.has_value(); }
    AxisTarget target() const { return target_; }
    void setTarget(AxisTarget target) { target_ = target; }
    void setAxes(std::string horizontal, std::string vertical) {
        horizontalAxis_ = std::move(horizontal);
        verticalAxis_ = std::move(vertical);
    }
    void setDeadZone(float deadZone) { deadZone_ = deadZone; }

    void onPointerDown(const PointerEventData& event) override;
    void onPointerDrag(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void publish(TouchControlLayer& touch, AxisValues& virtualAxes) override;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    void follow(Vec2 screenPoint);
    void letGo();

    Ref<UiRect> knob_;
    float range_ = 0.0f;
    float deadZone_ = 0.0f;
    std::string horizontalAxis_ = "Horizontal1";
    std::string verticalAxis_ = "Vertical1";
    AxisTarget target_ = AxisTarget::Touch;

    std::optional<int> pointer_;
    Vec2 raw_{0.0f};
};

} // namespace ah
