/*
 * Converts key names to numbers and back, and to the text a player reads, with the help of SDL's
 * own name tables. Names with the gamepad prefix go through SDL's controller button table and
 * other names through its scancode table. Both kinds share one int range, split at kGamepadBase,
 * so a code alone tells nameOf which table to ask. nameOf gives lower case, a form that codeOf
 * reads back.
 */
#include "platform/input/KeyCodes.h"

#include <SDL.h>
#include <algorithm>
#include <cctype>

namespace ah::keys {

namespace {

constexpr std::string_view kGamepad = "gamepad ";
// Gamepad buttons sit above every keyboard scan code.
constexpr int kGamepadBase = 1000;

struct PadLabel {
    std::string_view button;
    std::string_view label;
};

constexpr PadLabel kPadLabels[] = {
    {"a", "A"},
    {"b", "B"},
    {"x", "X"},
    {"y", "Y"},
    {"leftshoulder", "LB"},
    {"rightshoulder", "RB"},
    {"leftstick", "LS"},
    {"rightstick", "RS"},
    {"start", "Start"},
    {"back", "Back"},
    {"guide", "Guide"},
    {"dpup", "D-pad up"},
    {"dpdown", "D-pad down"},
    {"dpleft", "D-pad left"},
    {"dpright", "D-pad right"},
};

std::string lowered(std::string_view text) {
    std::string s(text);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

int codeOf(std::string_view name) {
    if (name.empty()) {
        return 0;
    }
    const std::string text(name);
    if (name.starts_with(kGamepad)) {
        // SDL numbers its buttons from 0, so "gamepad a" becomes 1000 + 0 = 1000 and cannot be
        // mistaken for the 0 that means no key. SDL also needs a terminated string, which a
        // string_view does not promise, hence the copy in text.
        const SDL_GameControllerButton b =
            SDL_GameControllerGetButtonFromString(text.c_str() + kGamepad.size());
        return b == SDL_CONTROLLER_BUTTON_INVALID ? 0 : kGamepadBase + static_cast<int>(b);
    }
    const SDL_Scancode code = SDL_GetScancodeFromName(text.c_str());
    return code == SDL_SCANCODE_UNKNOWN ? 0 : static_cast<int>(code);
}

std::string nameOf(int code) {
    if (code >= kGamepadBase && code < kGamepadBase + SDL_CONTROLLER_BUTTON_MAX) {
        const char* b = SDL_GameControllerGetStringForButton(
            static_cast<SDL_GameControllerButton>(code - kGamepadBase));
        return b != nullptr ? std::string(kGamepad) + lowered(b) : std::string();
    }
    if (code <= SDL_SCANCODE_UNKNOWN || code >= SDL_NUM_SCANCODES) {
        return {};
    }
    const char* n = SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
    return n != nullptr ? lowered(n) : std::string();
}

std::string label(std::string_view name) {
    if (name.starts_with(kGamepad)) {
        const std::string_view button = name.substr(kGamepad.size());
        for (const PadLabel& p : kPadLabels) {
            if (p.button == button) {
                return std::string(p.label);
            }
        }
        // A button that the table lacks is shown by its bare name, without the prefix.
        return std::string(button);
    }
    const int code = codeOf(name);
    return code == 0 ? std::string() : SDL_GetScancodeName(static_cast<SDL_Scancode>(code));
}

} // namespace ah::keys
