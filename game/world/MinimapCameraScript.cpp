#include "game/world/MinimapCameraScript.h"

#include "platform/engine/SceneManager.h"

namespace game {

int MinimapCameraScript::playerFloor = 1;
int MinimapCameraScript::enemyFloor = 1;

void MinimapCameraScript::describe(ah::TypeBuilder<MinimapCameraScript>& t) {
    t.field("enemyArrow", &MinimapCameraScript::enemyArrow)
        .field("higherFloorMark", &MinimapCameraScript::higherFloorMark)
        .field("lowerFloorMark", &MinimapCameraScript::lowerFloorMark)
        .field("height", &MinimapCameraScript::height);
}

void MinimapCameraScript::onStarted() {
    playerNode = scenes().findByName("Player");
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
    if (shown && enemyArrow) {
        mark->transform().setPosition(enemyArrow->transform().position());
    }
}

void MinimapCameraScript::onLateFrame() {
    placeMark(higherFloorMark.get(), playerFloor < enemyFloor);
    placeMark(lowerFloorMark.get(), playerFloor > enemyFloor);
    if (playerNode) {
        transform().setPosition(playerNode->transform().position() + ah::kUp * height);
    }
}

} // namespace game
