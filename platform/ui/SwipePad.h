#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/TouchControl.h"

#include <optional>
#include <string>

namespace ah {

// A touch area for looking by swiping. The finger that presses it drives it; each frame it
// publishes how far that finger moved since the last frame, in canvas units times
// `sensitivity` (so a swipe turns the view alike on every screen size), as "Horizontal1"
// and "Vertical1" of the touch layer. It needs a raycast-target graphic on its object to be
// touched, usually a clear image over its area.
class SwipePad : public Component, public PointerHandler, public TouchControl {
public:
    static void describe(TypeBuilder<SwipePad>& t);

    bool isHeld() const { return pointer_.has_value(); }
    void setSensitivity(float s) { sensitivity_ = s; }

    void onPointerDown(const PointerEventData& event) override;
    void onPointerDrag(const PointerEventData& event) override;
    void onPointerUp(const PointerEventData& event) override;
    void publish(TouchControlLayer& touch, AxisValues& virtualAxes) override;

protected:
    void onActivated() override;
    void onDeactivated() override;

private:
    std::string horizontalAxis_ = "Horizontal1";
    std::string verticalAxis_ = "Vertical1";
    float sensitivity_ = 1.0f;

    std::optional<int> pointer_;
    Vec2 moved_{0.0f};
};

} // namespace ah
