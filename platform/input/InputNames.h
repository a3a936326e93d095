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
inline constexpr std::string_view kTasks = "Tasks";
inline constexpr std::string_view kHelp = "Help";
// Moving between the buttons of a menu and pressing the one in focus: arrows, d-pad or left
// stick, and Enter (or A while a menu is up). They repeat while held, as taps.
inline constexpr std::string_view kNavigateUp = "NavigateUp";
inline constexpr std::string_view kNavigateDown = "NavigateDown";
inline constexpr std::string_view kNavigateLeft = "NavigateLeft";
inline constexpr std::string_view kNavigateRight = "NavigateRight";
inline constexpr std::string_view kSubmit = "Submit";
// The back key: Esc on a keyboard, the back button of a phone or a gamepad.
inline constexpr std::string_view kEscape = "escape";
// Held while the window has lost the keyboard, or the app is in the background on a phone;
// it goes down in the frame the focus goes.
inline constexpr std::string_view kFocusLost = "focus lost";

} // namespace ah::input
