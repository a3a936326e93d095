/*
 * Records the floor of the player or the enemy as each enters a zone. The zones write to one
 * class-wide record, so the latest entry counts, and MinimapCameraScript reads it to choose its
 * marks.
 */
#include "game/world/CurFloorScript.h"

#include "game/world/MinimapCameraScript.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace game {

void CurFloorScript::describe(ah::TypeBuilder<CurFloorScript>& t) {
    t.field("floor", &CurFloorScript::floor);
}

void CurFloorScript::onTriggerEnter(ah::Collider& other) {
    MinimapCameraScript::ClassWide& floors = MinimapCameraScript::classWide(engine());
    if (other.object().compareTag("Enemy")) {
        floors.enemyFloor = floor;
    }
    if (other.object().compareTag("Player")) {
        floors.playerFloor = floor;
    }
}

} // namespace game
