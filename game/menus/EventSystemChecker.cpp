/*
 * Searches for an event system once, on waking, and builds a dispatcher object with its pointer
 * and keyboard module when the search finds none.
 */
#include "game/menus/EventSystemChecker.h"

#include "platform/engine/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/PointerKeyboardModule.h"

namespace game {

void EventSystemChecker::onCreated() {
    if (scenes().findComponent<ah::EventSystem>() != nullptr) {
        return;
    }
    ah::SceneObject& events = scenes().createObject("EventSystem");
    events.addComponent<ah::EventSystem>();
    events.addComponent<ah::PointerKeyboardModule>().setForceActive(true);
}

} // namespace game
