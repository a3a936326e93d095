/*
 * Opens and shuts a doorway's door as an "Enemy" object enters and leaves the volume. The door is
 * looked up once at start among this object and its children.
 */
#include "game/world/EnemyOpenDoor.h"

#include "game/world/DoorContrScript.h"
#include "platform/physics/Collider.h"

namespace game {

void EnemyOpenDoor::describe(ah::TypeBuilder<EnemyOpenDoor>&) {}

void EnemyOpenDoor::onStarted() {
    door = object().getComponentInChildren<DoorContrScript>();
}

void EnemyOpenDoor::onTriggerEnter(ah::Collider& other) {
    if (other.object().compareTag("Enemy") && door) {
        door->OpenDoor();
    }
}

void EnemyOpenDoor::onTriggerLeave(ah::Collider& other) {
    if (other.object().compareTag("Enemy") && door) {
        door->CloseDoor();
    }
}

} // namespace game
