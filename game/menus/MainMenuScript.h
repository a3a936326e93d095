#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

// The controller of the scene "MainMenu".
class MainMenuScript : public ah::Component {
public:
    // The level the loading screen loads next; the main menu and a level's continue button
    // set it. It outlives scene loads.
    static int levelToLoad;
};

} // namespace game
