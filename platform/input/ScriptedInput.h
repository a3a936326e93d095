#pragma once

#include "platform/input/InputSource.h"
#include "platform/input/Pointer.h"

#include <vector>

namespace ah {

// Input that tests and the bot give for the coming frames: virtual axes, buttons and keys
// (as any source), pointers, and the on-screen touch controls' axes. Everything holds until
// changed. Scripted pointers keep the ids they are given; pick ids the devices do not use
// (the mouse is 0, fingers count up from 1) when a window is open.
class ScriptedInput : public InputSource {
public:
    // Moves a pointer (creating it), pressing or releasing it as `down` says.
    void setPointer(int id, Vec2 position, bool down);
    // The finger leaves the screen: listed once more as released, then gone.
    void liftPointer(int id);
    void setTouchAxis(std::string_view name, float value);
    const AxisValues& touchAxes() const { return touchAxes_; }

    // This frame's pointers; their presses, releases and movement are then spent.
    std::vector<Pointer> takePointers();

private:
    struct Scripted {
        Pointer pointer;
        bool lifted = false;
    };
    std::vector<Scripted> pointers_;
    AxisValues touchAxes_;
};

} // namespace ah
