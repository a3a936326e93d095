#pragma once

#include "platform/engine/Component.h"

namespace game {

// Makes sure the scene has an input event dispatcher, without which no touch reaches a
// button. A scene that has one keeps it; one without gains an object named "EventSystem".
class EventSystemChecker : public ah::Component {
protected:
    void onCreated() override;
};

} // namespace game
