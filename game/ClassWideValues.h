#pragma once

#include "game/ads/ADSControl.h"
#include "game/interface/ControlTypeScript.h"
#include "game/menus/MainMenuScript.h"
#include "game/world/MinimapCameraScript.h"
#include "platform/engine/EngineSystem.h"

namespace game {

// The class-wide values of the game's components, one set per run: they outlive scene loads,
// as the classes share them, but each run (and each test) starts from the values the app
// starts with. The runtime adds it before any scene loads; it takes part in no phase of the
// frame. Each class reaches its own set through its `classWide`.
class ClassWideValues : public ah::EngineSystem {
public:
    ADSControl::ClassWide ads;
    MainMenuScript::ClassWide mainMenu;
    ControlTypeScript::ClassWide controlType;
    MinimapCameraScript::ClassWide minimap;
};

} // namespace game
