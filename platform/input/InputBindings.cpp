#include "platform/input/InputBindings.h"

#include "platform/input/InputNames.h"

#include <cmath>
#include <initializer_list>

namespace ah::bindings {

namespace {

using Names = std::initializer_list<std::string_view>;

struct ButtonBinding {
    std::string_view name;
    Names keys;
};

const ButtonBinding kButtons[] = {
    {input::kJump, {"space", "gamepad a"}},
    {input::kUse, {"e", "gamepad x"}},
    {input::kRun, {"left shift", "gamepad leftshoulder", "gamepad leftstick"}},
    {input::kThrow, {"f", "gamepad rightshoulder"}},
    {input::kEat, {"q", "gamepad y"}},
    {input::kHide, {"h", "gamepad b"}},
    {input::kPause, {"p", "gamepad start"}},
};

// Keys the game reads under one name whichever device gives them.
const ButtonBinding kKeyAliases[] = {
    {input::kEscape, {"escape", "ac back", "gamepad back"}},
};

struct AxisKeys {
    std::string_view name;
    Names negative;
    Names positive;
};

const AxisKeys kAxisKeys[] = {
    {input::kHorizontal, {"a", "left", "gamepad dpleft"}, {"d", "right", "gamepad dpright"}},
    {input::kVertical, {"s", "down", "gamepad dpdown"}, {"w", "up", "gamepad dpup"}},
};

SourceButton combined(const SourceButtons& keys, Names names) {
    SourceButton out;
    for (std::string_view name : names) {
        auto it = keys.find(name);
        if (it != keys.end()) {
            out.held = out.held || it->second.held;
            out.wentDown = out.wentDown || it->second.wentDown;
            out.wentUp = out.wentUp || it->second.wentUp;
        }
    }
    return out;
}

bool anyHeld(const SourceButtons& keys, Names names) {
    return combined(keys, names).held;
}

void keepLarger(AxisValues& axes, std::string_view name, float value) {
    if (value == 0.0f) {
        return;
    }
    auto it = axes.find(name);
    if (it == axes.end()) {
        axes.emplace(std::string(name), value);
    } else if (std::fabs(value) > std::fabs(it->second)) {
        it->second = value;
    }
}

} // namespace

Vec2 applyDeadZone(Vec2 stick, float deadZone) {
    const float length = glm::length(stick);
    if (!(length > deadZone) || !(deadZone < 1.0f)) {
        return Vec2(0.0f);
    }
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return stick / length * scaled;
}

void mapDevices(const DeviceState& devices, InputSource& out, AxisValues& touchAxes) {
    out.clear();
    touchAxes.clear();
    AxisValues axes;
    for (const AxisKeys& a : kAxisKeys) {
        const float value = (anyHeld(devices.keys, a.positive) ? 1.0f : 0.0f) -
                            (anyHeld(devices.keys, a.negative) ? 1.0f : 0.0f);
        keepLarger(axes, a.name, value);
    }
    const Vec2 mouseLook = devices.lookMotion * kMouseLookPerPixel;
    keepLarger(axes, input::kHorizontal1, mouseLook.x);
    keepLarger(axes, input::kVertical1, mouseLook.y);
    keepLarger(touchAxes, input::kHorizontal1, mouseLook.x * kSwipeDivisor);
    keepLarger(touchAxes, input::kVertical1, mouseLook.y * kSwipeDivisor);
    for (const GamepadSticks& pad : devices.gamepads) {
        const Vec2 move = applyDeadZone(pad.left);
        const Vec2 look = applyDeadZone(pad.right) * kStickLook;
        keepLarger(axes, input::kHorizontal, move.x);
        keepLarger(axes, input::kVertical, move.y);
        keepLarger(axes, input::kHorizontal1, look.x);
        keepLarger(axes, input::kVertical1, look.y);
        keepLarger(touchAxes, input::kHorizontal1, look.x * kSwipeDivisor);
        keepLarger(touchAxes, input::kVertical1, look.y * kSwipeDivisor);
    }
    for (const auto& [name, value] : axes) {
        out.setAxis(name, value);
    }

    for (const ButtonBinding& b : kButtons) {
        SourceButton state = combined(devices.keys, b.keys);
        if (b.name == input::kThrow && devices.mouseLook) {
            // While the mouse looks there is no cursor, so its left button throws.
            const SourceButton mouse = combined(devices.keys, {"mouse left"});
            state = {state.held || mouse.held, state.wentDown || mouse.wentDown,
                     state.wentUp || mouse.wentUp};
        }
        if (state.held || state.wentDown || state.wentUp) {
            out.setButton(b.name, state);
        }
    }
    for (const auto& [name, state] : devices.keys) {
        out.setKey(name, state);
    }
    for (const ButtonBinding& alias : kKeyAliases) {
        const SourceButton state = combined(devices.keys, alias.keys);
        if (state.held || state.wentDown || state.wentUp) {
            out.setKey(alias.name, state);
        }
    }
}

} // namespace ah::bindings
