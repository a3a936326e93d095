#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Animator;
}

namespace game {

// A door that swings open and shut through its animator's "OpenDoor". The player's door
// button and the enemy's doorway trigger both go through OpenDoor and CloseDoor; neither
// looks at isUnlocked, which only decides whether the player is offered the door.
class DoorContrScript : public ah::Component {
public:
    static void describe(ah::TypeBuilder<DoorContrScript>& t);

    bool isOpen = false;
    bool isUnlocked = true;
    ah::Ref<ah::Animator> animController;

    void OpenDoor();
    void CloseDoor();

protected:
    void onStarted() override;
};

} // namespace game
