#include "game/world/CurFloorScript.h"

#include "game/world/MinimapCameraScript.h"
#include "platform/physics/Collider.h"

namespace game {

void CurFloorScript::describe(ah::TypeBuilder<CurFloorScript>& t) {
    t.field("floor", &CurFloorScript::floor);
}

void CurFloorScript::onTriggerEnter(ah::Collider& other) {
    if (other.object().compareTag("Enemy")) {
        MinimapCameraScript::enemyFloor = floor;
    }
    if (other.object().compareTag("Player")) {
        MinimapCameraScript::playerFloor = floor;
    }
}

} // namespace game
