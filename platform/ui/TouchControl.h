#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/input/TouchControlLayer.h"
#include "platform/ui/PointerHandler.h"
#include "platform/ui/UiEnums.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ah {

using AxisValues = std::map<std::string, float, std::less<>>;

// An on-screen control that turns touches into two named axes. The finger that presses it
// drives it until it lifts; other fingers pass it by. While shown it is signed in with the
// interface, which, after delivering the frame's pointers, has each control add its values to
// the layer its axes go to; controls with the same axis add up, and an idle one adds nothing.
class TouchControl : public Component, public PointerHandler {
public:
    bool isHeld() const { return finger_.has_value(); }
    void setAxes(std::string horizontal, std::string vertical) {
        horizontalAxis_ = std::move(horizontal);
        verticalAxis_ = std::move(vertical);
    }

    void onPointerDown(const PointerEventData& event) final;
    void onPointerDrag(const PointerEventData& event) final;
    void onPointerUp(const PointerEventData& event) final;
    virtual void publish(TouchControlLayer& touch, AxisValues& virtualAxes) = 0;

protected:
    // The axes are scene fields of every control.
    template <class T> static void describeAxes(TypeBuilder<T>& t) {
        t.template field<std::string>("horizontalAxis", &T::horizontalAxis_)
            .template field<std::string>("verticalAxis", &T::verticalAxis_);
    }

    void onActivated() override;
    void onDeactivated() override;

    // The driving finger went down on the control, moved, and lifted.
    virtual void pressed(const PointerEventData& /*event*/) {}
    virtual void dragged(const PointerEventData& event) = 0;
    virtual void lifted() {}
    // The control was hidden: it lets go of everything.
    virtual void hidden() {}

    // Adds the value to the two axes, on the layer `target` names.
    void addAxes(AxisTarget target, Vec2 value, TouchControlLayer& touch,
                 AxisValues& virtualAxes) const;

    std::string horizontalAxis_ = "Horizontal1";
    std::string verticalAxis_ = "Vertical1";

private:
    std::optional<int> finger_;
};

} // namespace ah
