#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// The control scheme in force inside a level: 0 looks by swiping a touch area, 1 with an
// on-screen joystick. The player's look and the hiding places read it every frame.
class ControlTypeScript : public ah::Component {
public:
    static constexpr int kSwipe = 0;
    static constexpr int kJoystick = 1;
    // Outlives scene loads; 0 until a level's scheme selection has run.
    static int currentControlType;
};

} // namespace game
