#pragma once

#include "platform/engine/Math.h"

namespace ah {

// The mouse (id 0) or one finger on the screen, for the interface. Positions are pixels with
// (0, 0) at the bottom left and y up, like every screen point in the engine.
struct Pointer {
    static constexpr int kMouse = 0;

    int id = kMouse;
    Vec2 position{0.0f};
    Vec2 delta{0.0f};      // moved in this frame
    bool down = false;     // pressed now (the left button for the mouse)
    bool pressed = false;  // went down in this frame
    bool released = false; // went up in this frame (a lifted finger is listed once more)
    friend bool operator==(const Pointer&, const Pointer&) = default;
};

} // namespace ah
