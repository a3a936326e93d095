/*
 * Keeps the minimap camera above the player and marks whether the enemy is on a higher or lower
 * floor. The floor numbers come from the class-wide record that CurFloorScript fills.
 */
#include "game/world/MinimapCameraScript.h"

#include "game/ClassWideValues.h"
#include "platform/engine/Engine.h"

namespace game {

MinimapCameraScript::ClassWide& MinimapCameraScript::classWide(const ah::Engine& engine) {
    return engine.system<ClassWideValues>().minimap;
}

void MinimapCameraScript::describe(ah::TypeBuilder<MinimapCameraScript>& t) {
    t.field("enemyArrow", &MinimapCameraScript::enemyArrow)
        .field("higherFloorMark", &MinimapCameraScript::higherFloorMark)
        .field("lowerFloorMark", &MinimapCameraScript::lowerFloorMark)
        .field("height", &MinimapCameraScript::height);
}

void MinimapCameraScript::onStarted() {
    playerNode = scenes().findByName("Player");
    // The lookup replaces whatever the described enemyArrow field held before the start.
    enemyArrow = scenes().findByName("EnemyArrow");
    if (higherFloorMark) {
        higherFloorMark->setActive(false);
    }
    if (lowerFloorMark) {
        lowerFloorMark->setActive(false);
    }
}

void MinimapCameraScript::placeMark(ah::SceneObject* mark, bool shown) {
    if (mark == nullptr) {
        return;
    }
    mark->setActive(shown);
    // A hidden mark is not moved; it takes the arrow's position again when shown.
    if (shown && enemyArrow) {
        mark->transform().setPosition(enemyArrow->transform().position());
    }
}

void MinimapCameraScript::onLateFrame() {
    const ClassWide& floors = classWide(engine());
    // With the player on floor 1 and the enemy on 2 only the higher mark shows; on equal floors
    // both are hidden.
    placeMark(higherFloorMark.get(), floors.playerFloor < floors.enemyFloor);
    placeMark(lowerFloorMark.get(), floors.playerFloor > floors.enemyFloor);
    if (playerNode) {
        transform().setPosition(playerNode->transform().position() + ah::kUp * height);
    }
}

} // namespace game
