#include "game/world/LockControl.h"

#include "game/world/DoorContrScript.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"

namespace game {

void LockControl::describe(ah::TypeBuilder<LockControl>& t) {
    t.operation("OpenLock", &LockControl::OpenLock);
}

void LockControl::onStarted() {
    door = object().getComponentInParent<DoorContrScript>();
    lockBody = getComponent<ah::Rigidbody>();
}

void LockControl::OpenLock() {
    // Without a door the lock stays where it is, still a lock.
    if (!door) {
        return;
    }
    door->isUnlocked = true;
    transform().setParent(nullptr, true);
    if (lockBody) {
        lockBody->setKinematic(false);
    }
    scenes().destroy(object(), 4.7f);
    object().setTag("Untagged");
}

} // namespace game
