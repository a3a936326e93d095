#pragma once

#include <map>
#include <string>
#include <string_view>

namespace ah {

// The on-screen touch controls' published axes ("Horizontal1", "Vertical1" from the swipe
// pad or the look joystick). The widgets write here each frame; the game reads by name.
class TouchControlLayer {
public:
    float axis(std::string_view name) const {
        auto it = axes_.find(name);
        return it == axes_.end() ? 0.0f : it->second;
    }
    void setAxis(std::string_view name, float value) { axes_[std::string(name)] = value; }
    // Every axis written so far, for recording what the game read.
    const std::map<std::string, float, std::less<>>& axes() const { return axes_; }
    // Swipe deltas last one frame; the layer starts each frame at rest.
    void clear() {
        for (auto& [name, value] : axes_) {
            value = 0.0f;
        }
    }

private:
    std::map<std::string, float, std::less<>> axes_;
};

} // namespace ah
