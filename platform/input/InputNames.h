#pragma once

#include <string_view>

// The names the game reads input by. Movement, jump and look are the game's own; the action
// buttons let a desktop player press the on-screen buttons from the keyboard or a gamepad.
namespace ah::input {

inline constexpr std::string_view kHorizontal = "Horizontal";
inline constexpr std::string_view kVertical = "Vertical";
inline constexpr std::string_view kHorizontal1 = "Horizontal1";
inline constexpr std::string_view kVertical1 = "Vertical1";
inline constexpr std::string_view kJump = "Jump";
inline constexpr std::string_view kUse = "Use";
inline constexpr std::string_view kRun = "Run";
inline constexpr std::string_view kThrow = "Throw";
inline constexpr std::string_view kEat = "Eat";
inline constexpr std::string_view kHide = "Hide";
inline constexpr std::string_view kPause = "Pause";
// The back key: Esc on a keyboard, the back button of a phone or a gamepad.
inline constexpr std::string_view kEscape = "escape";

} // namespace ah::input
