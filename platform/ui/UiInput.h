#pragma once

#include "platform/engine/Math.h"

#include <string>
#include <vector>

namespace ah {

// One finger or the mouse in one frame, in screen pixels with (0, 0) at the bottom left and
// y up, like every screen point in the engine.
struct UiPointer {
    int id = 0;
    Vec2 position{0.0f};
    bool down = false;     // touching, or the mouse button held
    bool pressed = false;  // went down this frame
    bool released = false; // went up this frame
};

// Everything the interface sees of the devices in one frame. The input system fills it; tests
// write it by hand.
struct UiInputFrame {
    std::vector<UiPointer> pointers;
    // Zero keeps the size of the last frame that gave one.
    Vec2 screenSize{0.0f};
    // Virtual button names ("Use", "Jump") that went down, are held, went up this frame.
    std::vector<std::string> buttonsDown;
    std::vector<std::string> buttonsHeld;
    std::vector<std::string> buttonsUp;
    // Menu steps this frame, in order (x right, y up: (0, 1) is up), for the focus.
    std::vector<Vec2> steps;
    // Enter (or A in a menu) went down: the widget in focus is pressed.
    bool submitDown = false;
    // The back key went down (Esc, a phone's or gamepad's Back, B in a menu).
    bool backDown = false;
    // The window has the keyboard and mouse; phones always do.
    bool hasFocus = true;
};

} // namespace ah
