#pragma once

#include "platform/engine/Math.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputSource.h"

// How the raw devices drive the virtual axes, buttons and keys, and the touch controls'
// look axes. Keyboard: WASD or the arrows move, Space jumps, E use, Left Shift run, F (or
// the left button while the mouse looks) throw, Q eat, H hide, P pause, Esc back. Gamepad:
// left stick or d-pad moves, right stick looks, A jump, X use, left shoulder or left stick
// click run, right shoulder throw, Y eat, B hide, Start pause, Back back.
namespace ah::bindings {

// Sticks rest a little off centre; below this share of full tilt they read 0.
inline constexpr float kStickDeadZone = 0.2f;
// Look per pixel of mouse movement on the virtual-axis look axes. At the game's default
// sensitivity (4.9 degrees of turn per unit) a pixel turns about 0.2 degrees, a common
// desktop feel; the vertical turn is slower by the game's own ratio.
inline constexpr float kMouseLookPerPixel = 0.04f;
// The swipe scheme reads the touch controls' look axes divided by 20; the mouse and the
// right stick are scaled up by the same so both schemes turn alike.
inline constexpr float kSwipeDivisor = 20.0f;
// Full tilt of the right stick on the virtual-axis look axes (about 175 degrees a second at
// 60 frames a second and the default sensitivity).
inline constexpr float kStickLook = 0.6f;

// Radial dead zone, rescaled so the stick still reaches 1 at full tilt.
Vec2 applyDeadZone(Vec2 stick, float deadZone = kStickDeadZone);

// Works out this frame's virtual input from the devices into `out` (cleared first) and the
// look the devices give to the touch controls into `touchAxes` (cleared first).
void mapDevices(const DeviceState& devices, InputSource& out, AxisValues& touchAxes);

} // namespace ah::bindings
