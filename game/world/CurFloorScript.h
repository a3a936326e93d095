#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/physics/TriggerListener.h"

namespace game {

// A floor zone: whichever of the player and the enemy enters it is on this floor now, as
// far as the minimap is concerned. Leaving changes nothing.
class CurFloorScript : public ah::Component, public ah::TriggerListener {
public:
    static void describe(ah::TypeBuilder<CurFloorScript>& t);

    int floor = 1;

    void onTriggerEnter(ah::Collider& other) override;
};

} // namespace game
