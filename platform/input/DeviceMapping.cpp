/*
 * Turns one frame of raw device state into virtual axes, buttons and keys. mapDevices() works on a
 * copy of the key states, merges the keys bound to each action, and lets keyboard, mouse and
 * sticks compete for each axis, with the largest deflection winning. Look input is also written,
 * scaled up, to the touch axes. Menu steps, submit and back are derived separately, because they
 * follow fixed keys rather than the player's bindings.
 */
#include "platform/input/DeviceMapping.h"

#include "platform/input/InputBindings.h"
#include "platform/input/InputNames.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace ah::bindings {

namespace {

using Names = std::initializer_list<std::string_view>;

// The virtual buttons the bindings drive, besides the movement directions.
constexpr std::string_view kBoundButtons[] = {input::kJump,  input::kUse,   input::kRun,
                                              input::kThrow, input::kEat,   input::kHide,
                                              input::kPause, input::kTasks, input::kHelp};

// Keys the game reads under one name whichever device gives them.
constexpr std::string_view kEscapeKeys[] = {"escape", "ac back", "gamepad back"};

struct MenuStep {
    std::string_view name;
    std::array<std::string_view, 2> keys;
};

constexpr MenuStep kMenuSteps[] = {
    {input::kNavigateUp, {"up", "gamepad dpup"}},
    {input::kNavigateDown, {"down", "gamepad dpdown"}},
    {input::kNavigateLeft, {"left", "gamepad dpleft"}},
    {input::kNavigateRight, {"right", "gamepad dpright"}},
};

constexpr std::string_view kSubmitKeys[] = {"return", "keypad enter"};
constexpr std::string_view kMenuSubmitButton = "gamepad a";
constexpr std::string_view kMenuBackButton = "gamepad b";

// Merges several keys into one button by OR-ing each flag; names absent from the map count as
// idle. Letting go of one of two held keys therefore gives wentUp while held stays true.
template <class Range> SourceButton combined(const SourceButtons& keys, const Range& names) {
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

template <class Range> bool anyHeld(const SourceButtons& keys, const Range& names) {
    return combined(keys, names).held;
}

// Zero is never stored, so an idle device leaves no entry. On equal size the earlier value stays:
// a key's 1 is not replaced by a stick's -1, but a stick's -0.7 replaces 0.4.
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
    // Written as negated comparisons so that a NaN length also reads as centred. Requiring a dead
    // zone below 1 keeps the divisor below from reaching zero, and a centred stick is not divided
    // by its zero length.
    if (!(length > deadZone) || !(deadZone < 1.0f)) {
        return Vec2(0.0f);
    }
    // With a dead zone of 0.2, a tilt of 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5. The cap holds corner
    // tilts longer than 1 to full strength.
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    return stick / length * scaled;
}

void mapDevices(const DeviceState& devices, const InputBindings& bindings, bool menuUp,
                InputSource& out, AxisValues& touchAxes) {
    out.clear();
    touchAxes.clear();
    // While a menu is up the pad's A and B are its own, whatever play binds them to.
    SourceButtons keys = devices.keys;
    // Erasing from the copy keeps these two out of the bound actions and out of the raw keys
    // published at the end; the menu code below reads them from devices.keys instead.
    if (menuUp) {
        keys.erase(std::string(kMenuSubmitButton));
        keys.erase(std::string(kMenuBackButton));
    }
    // Opposite keys held together cancel to 0, which leaves the axis open to a stick.
    auto direction = [&](std::string_view negative, std::string_view positive) {
        return (anyHeld(keys, bindings.keysOf(positive)) ? 1.0f : 0.0f) -
               (anyHeld(keys, bindings.keysOf(negative)) ? 1.0f : 0.0f);
    };
    AxisValues axes;
    keepLarger(axes, input::kHorizontal,
               direction(InputBindings::kMoveLeft, InputBindings::kMoveRight));
    keepLarger(axes, input::kVertical,
               direction(InputBindings::kMoveBack, InputBindings::kMoveForward));
    const Vec2 mouseLook = devices.lookMotion * kMouseLookPerPixel;
    keepLarger(axes, input::kHorizontal1, mouseLook.x);
    keepLarger(axes, input::kVertical1, mouseLook.y);
    // One pixel of movement gives 0.04 on the virtual look axis and 0.04 * 20 = 0.8 here.
    keepLarger(touchAxes, input::kHorizontal1, mouseLook.x * kSwipeDivisor);
    keepLarger(touchAxes, input::kVertical1, mouseLook.y * kSwipeDivisor);
    Vec2 stickStep{0.0f};
    for (const GamepadSticks& pad : devices.gamepads) {
        const Vec2 move = applyDeadZone(pad.left);
        const Vec2 look = applyDeadZone(pad.right) * kStickLook;
        keepLarger(axes, input::kHorizontal, move.x);
        keepLarger(axes, input::kVertical, move.y);
        keepLarger(axes, input::kHorizontal1, look.x);
        keepLarger(axes, input::kVertical1, look.y);
        keepLarger(touchAxes, input::kHorizontal1, look.x * kSwipeDivisor);
        keepLarger(touchAxes, input::kVertical1, look.y * kSwipeDivisor);
        // Menu stepping takes the raw tilt, since kStickNavigate is measured without the dead
        // zone's rescaling. Each component keeps the largest value over the gamepads, so x and y
        // may come from different pads.
        if (std::fabs(pad.left.x) > std::fabs(stickStep.x)) {
            stickStep.x = pad.left.x;
        }
        if (std::fabs(pad.left.y) > std::fabs(stickStep.y)) {
            stickStep.y = pad.left.y;
        }
    }
    for (const auto& [name, value] : axes) {
        out.setAxis(name, value);
    }

    // Idle states are not passed on. A tap that began and ended within the frame still is, through
    // its went-down and went-up marks.
    auto setIfAny = [&out](std::string_view name, SourceButton state, bool asKey) {
        if (state.held || state.wentDown || state.wentUp) {
            if (asKey) {
                out.setKey(name, state);
            } else {
                out.setButton(name, state);
            }
        }
    };
    for (std::string_view name : kBoundButtons) {
        SourceButton state = combined(keys, bindings.keysOf(name));
        if (name == input::kThrow && devices.mouseLook) {
            // While the mouse looks there is no cursor, so its left button throws.
            const SourceButton mouse = combined(keys, Names{"mouse left"});
            state = {state.held || mouse.held, state.wentDown || mouse.wentDown,
                     state.wentUp || mouse.wentUp};
        }
        setIfAny(name, state, false);
    }
    // Only the stick's dominant direction steps, so a diagonal tilt does not jump twice.
    const bool stickAcross = std::fabs(stickStep.x) >= std::fabs(stickStep.y);
    for (const MenuStep& step : kMenuSteps) {
        SourceButton state = combined(keys, step.keys);
        const bool stick =
            step.name == input::kNavigateUp     ? !stickAcross && stickStep.y > kStickNavigate
            : step.name == input::kNavigateDown ? !stickAcross && stickStep.y < -kStickNavigate
            : step.name == input::kNavigateLeft ? stickAcross && stickStep.x < -kStickNavigate
                                                : stickAcross && stickStep.x > kStickNavigate;
        // The stick contributes only to held, as there is no earlier tilt here to compare with;
        // the caller makes taps out of it.
        state.held = state.held || stick;
        setIfAny(step.name, state, false);
    }
    // Alt+Enter is the window's (full screen), not the menu's.
    const bool alt = anyHeld(keys, Names{"left alt", "right alt"});
    SourceButton submit = alt ? SourceButton{} : combined(keys, kSubmitKeys);
    SourceButton back = combined(keys, kEscapeKeys);
    if (menuUp) {
        // Read from devices.keys because the copy no longer has these buttons. The pad's A still
        // submits while Alt is held, as Alt only silences the Enter keys.
        const SourceButton a = combined(devices.keys, Names{kMenuSubmitButton});
        const SourceButton b = combined(devices.keys, Names{kMenuBackButton});
        submit = {submit.held || a.held, submit.wentDown || a.wentDown, submit.wentUp || a.wentUp};
        back = {back.held || b.held, back.wentDown || b.wentDown, back.wentUp || b.wentUp};
    }
    setIfAny(input::kSubmit, submit, false);
    for (const auto& [name, state] : keys) {
        out.setKey(name, state);
    }
    // Comes after the raw keys so that, where one of them shares this name, the merged back state
    // is the last one set.
    setIfAny(input::kEscape, back, true);
}

} // namespace ah::bindings
