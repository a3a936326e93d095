/*
 * Drives a door's animator flag and keeps isOpen in step with it. The animator is looked up at
 * start; without one, isOpen still changes, so callers that choose by it go on alternating.
 */
#include "game/world/DoorContrScript.h"

#include "platform/animation/Animator.h"

namespace game {

void DoorContrScript::describe(ah::TypeBuilder<DoorContrScript>& t) {
    t.field("isOpen", &DoorContrScript::isOpen)
        .field("isUnlocked", &DoorContrScript::isUnlocked)
        .operation("OpenDoor", &DoorContrScript::OpenDoor)
        .operation("CloseDoor", &DoorContrScript::CloseDoor);
}

void DoorContrScript::onStarted() {
    animController = getComponent<ah::Animator>();
}

void DoorContrScript::OpenDoor() {
    if (animController) {
        animController->setBool("OpenDoor", true);
    }
    isOpen = true;
}

void DoorContrScript::CloseDoor() {
    if (animController) {
        animController->setBool("OpenDoor", false);
    }
    isOpen = false;
}

} // namespace game
