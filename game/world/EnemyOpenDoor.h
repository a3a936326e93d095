#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/TriggerListener.h"

namespace game {

class DoorContrScript;

// A trigger volume around a doorway: the enemy coming in opens the door, the enemy going
// out shuts it again, locked or not.
class EnemyOpenDoor : public ah::Component, public ah::TriggerListener {
public:
    static void describe(ah::TypeBuilder<EnemyOpenDoor>& t);

    ah::Ref<DoorContrScript> door;

    void onTriggerEnter(ah::Collider& other) override;
    void onTriggerLeave(ah::Collider& other) override;

protected:
    void onStarted() override;
};

} // namespace game
