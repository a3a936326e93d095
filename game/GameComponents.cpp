/*
 * Ties the type names written in scene files to the C++ classes that implement them. One function
 * fills the registry it is handed and keeps nothing itself; the ad components are added through a
 * function of their own, called at the end. It has to run before a scene that names these types is
 * loaded.
 */
#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/enemy/EnemyControl.h"
#include "game/interface/AlphaButtonClickMask.h"
#include "game/interface/Captions.h"
#include "game/interface/ControlTypeScript.h"
#include "game/interface/KeyHint.h"
#include "game/interface/LocalScript.h"
#include "game/interface/MouseCaptureScript.h"
#include "game/interface/OptionsPages.h"
#include "game/interface/PauseOnFocusLoss.h"
#include "game/interface/SoundContr.h"
#include "game/interface/TouchControlsScript.h"
#include "game/interface/UIController.h"
#include "game/menus/EventSystemChecker.h"
#include "game/menus/LevelHints.h"
#include "game/menus/LevelPadlocks.h"
#include "game/menus/LoadGame.h"
#include "game/menus/Logo.h"
#include "game/menus/LogoLoad.h"
#include "game/menus/MainMenuLoad.h"
#include "game/menus/MainMenuScript.h"
#include "game/menus/MenuButton.h"
#include "game/menus/SceneExit.h"
#include "game/menus/SettingsNotSavedNote.h"
#include "game/player/FirstPersonController.h"
#include "game/world/BreakGlassScript.h"
#include "game/world/CurFloorScript.h"
#include "game/world/DoorContrScript.h"
#include "game/world/EnemyOpenDoor.h"
#include "game/world/HidingCam.h"
#include "game/world/LockControl.h"
#include "game/world/MinimapCameraScript.h"
#include "platform/engine/ComponentRegistry.h"

namespace game {

void registerGameComponents(ah::ComponentRegistry& r) {
    // The string is what scenes contain, and the class is what the code calls it. The two are
    // spelled alike throughout this list, but nothing ties them together: a class can be renamed
    // freely as long as its string stays, while a changed string no longer matches the scenes that
    // use the old one. A new component needs its header included above and a line here.
    r.add<FirstPersonController>("FirstPersonController");
    r.add<EnemyControl>("EnemyControl");
    r.add<UIController>("UIController");
    r.add<ControlTypeScript>("ControlTypeScript");
    r.add<LocalScript>("LocalScript");
    r.add<KeyHint>("KeyHint");
    r.add<Captions>("Captions");
    r.add<MouseCaptureScript>("MouseCaptureScript");
    r.add<OptionsPages>("OptionsPages");
    r.add<TouchControlsScript>("TouchControlsScript");
    r.add<PauseOnFocusLoss>("PauseOnFocusLoss");
    r.add<SoundContr>("SoundContr");
    r.add<AlphaButtonClickMask>("AlphaButtonClickMask");
    r.add<MainMenuScript>("MainMenuScript");
    r.add<Logo>("Logo");
    r.add<LogoLoad>("LogoLoad");
    r.add<MainMenuLoad>("MainMenuLoad");
    r.add<LoadGame>("LoadGame");
    r.add<LevelHints>("LevelHints");
    r.add<LevelPadlocks>("LevelPadlocks");
    r.add<SceneExit>("SceneExit");
    r.add<SettingsNotSavedNote>("SettingsNotSavedNote");
    r.add<MenuButton>("MenuButton");
    r.add<EventSystemChecker>("EventSystemChecker");
    r.add<DoorContrScript>("DoorContrScript");
    r.add<LockControl>("LockControl");
    r.add<HidingCam>("HidingCam");
    r.add<EnemyOpenDoor>("EnemyOpenDoor");
    r.add<CurFloorScript>("CurFloorScript");
    r.add<MinimapCameraScript>("MinimapCameraScript");
    r.add<BreakGlassScript>("BreakGlassScript");
    // The same registry is passed on, so scenes name the ad components in the same way as those
    // above.
    registerAdsComponents(r);
}

} // namespace game
