#pragma once

#include "platform/engine/Math.h"
#include "platform/input/InputSource.h"
#include "platform/input/Pointer.h"

#include <vector>

namespace ah {

// One gamepad's sticks as the device reports them: -1 to 1, y up, before any dead zone.
struct GamepadSticks {
    Vec2 left{0.0f};
    Vec2 right{0.0f};
};

// The raw devices in one frame, by the names the bindings use: keyboard keys by their
// lower-case names ("w", "left shift", "escape", "ac back"), mouse buttons as "mouse left",
// "mouse middle", "mouse right", gamepad buttons as "gamepad a", "gamepad back", ...
struct DeviceState {
    SourceButtons keys;
    // Mouse movement taken as look in this frame, in pixels, x right and y up.
    Vec2 lookMotion{0.0f};
    // The mouse is held by the window for looking (its buttons act on the game, not the
    // interface).
    bool mouseLook = false;
    std::vector<GamepadSticks> gamepads;
    std::vector<Pointer> pointers;
};

} // namespace ah
