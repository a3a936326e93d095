#pragma once

#include "platform/engine/Math.h"
#include "platform/input/DeviceState.h"
#include "platform/input/InputSource.h"

namespace ah {
class InputBindings;
}

// How the raw devices drive the virtual axes, buttons and keys, and the touch controls'
// look axes, through the player's bindings (InputBindings: WASD, Space, E, ... and the
// gamepad's buttons). The sticks are fixed: the left one moves, the right one looks. The
// arrows, the d-pad and the left stick also move between a menu's buttons, and Enter presses
// the one in focus (Alt+Enter is left to the window); while a menu is up, the gamepad's A presses
// it and B is the back key, whatever they are bound to in play.
namespace ah::bindings {

// Sticks rest a little off centre; below this share of full tilt they read 0.
inline constexpr float kStickDeadZone = 0.2f;
// A stick tilted this far steps through a menu.
inline constexpr float kStickNavigate = 0.5f;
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
// look the devices give to the touch controls into `touchAxes` (cleared first). The menu
// steps ("NavigateUp", ...) come out held while their key or stick is; the caller turns
// them into the taps the game sees.
void mapDevices(const DeviceState& devices, const InputBindings& bindings, bool menuUp,
                InputSource& out, AxisValues& touchAxes);

} // namespace ah::bindings
