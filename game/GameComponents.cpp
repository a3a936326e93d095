#include "game/GameComponents.h"

#include "game/ads/AdsComponents.h"
#include "game/enemy/EnemyControl.h"
#include "game/interface/ControlTypeScript.h"
#include "game/interface/UIController.h"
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
    r.add<FirstPersonController>("FirstPersonController");
    r.add<EnemyControl>("EnemyControl");
    r.add<UIController>("UIController");
    r.add<DoorContrScript>("DoorContrScript");
    r.add<LockControl>("LockControl");
    r.add<HidingCam>("HidingCam");
    r.add<EnemyOpenDoor>("EnemyOpenDoor");
    r.add<CurFloorScript>("CurFloorScript");
    r.add<MinimapCameraScript>("MinimapCameraScript");
    r.add<BreakGlassScript>("BreakGlassScript");
    registerAdsComponents(r);
}

} // namespace game
