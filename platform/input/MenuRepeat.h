#pragma once

#include "platform/input/InputSource.h"

#include <map>
#include <string>

namespace ah {

// Turns the menu steps ("NavigateUp", ...) that the devices hold into the taps a menu moves
// by: one when the key or stick goes down, then, while it stays held, one after a pause and
// then at a steady rate, as a text field repeats a held key.
class MenuRepeat {
public:
    static constexpr float kFirstDelay = 0.4f;
    static constexpr float kInterval = 0.12f;

    // Replaces the held steps in `mapped` with this frame's taps; `dt` is unscaled time, so
    // a paused game's menus repeat too.
    void apply(InputSource& mapped, float dt);

private:
    // How long each held step has been held, less the repeats already given.
    std::map<std::string, float, std::less<>> held_;
};

} // namespace ah
