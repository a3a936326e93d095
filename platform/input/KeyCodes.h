#pragma once

#include <string>
#include <string_view>

// Key names as the input layer uses them ("space", "left shift", "gamepad a") turned into
// numbers that stay the same from run to run, for keeping a binding in the settings store,
// and into the words a player reads on a keycap or a gamepad.
namespace ah::keys {

// 0 for a name that is no key.
int codeOf(std::string_view name);
// Empty for a code that is no key.
std::string nameOf(int code);
// "Space", "Left Shift", "E", "F1"; "A", "LB", "Start" on a gamepad. Empty for no key.
std::string label(std::string_view name);

} // namespace ah::keys
