#pragma once

#include "platform/input/TouchControlLayer.h"
#include "platform/ui/UiEnums.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace ah {

using AxisValues = std::map<std::string, float, std::less<>>;

// An on-screen control that turns touches into named axes. After the frame's pointers are
// delivered, each shown control adds its values to the layer its axes go to; controls with
// the same axis add up, and an idle one adds nothing.
class TouchControl {
public:
    virtual ~TouchControl() = default;
    virtual void publish(TouchControlLayer& touch, AxisValues& virtualAxes) = 0;

protected:
    static void addAxis(AxisTarget target, std::string_view name, float value,
                        TouchControlLayer& touch, AxisValues& virtualAxes) {
        if (name.empty() || value == 0.0f) {
            return;
        }
        if (target == AxisTarget::Touch) {
            touch.setAxis(name, touch.axis(name) + value);
        } else {
            auto it = virtualAxes.find(name);
            if (it == virtualAxes.end()) {
                virtualAxes.emplace(std::string(name), value);
            } else {
                it->second += value;
            }
        }
    }
};

} // namespace ah
