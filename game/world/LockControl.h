#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {
class Rigidbody;
}

namespace game {

class DoorContrScript;

// A padlock on a door (tagged "Lock", with a kinematic body). Opening it unlocks the door,
// lets the lock fall and removes it a little later.
class LockControl : public ah::Component {
public:
    static void describe(ah::TypeBuilder<LockControl>& t);

    ah::Ref<DoorContrScript> door;
    ah::Ref<ah::Rigidbody> lockBody;

    void OpenLock();

protected:
    void onStarted() override;
};

} // namespace game
