/*
 * Polls the escape key on each frame. onStarted notes whether a hold was already under way, and
 * onFrame drops that note on release and quits on a later hold.
 */
#include "game/menus/MenuButton.h"

#include "platform/engine/Engine.h"
#include "platform/input/InputNames.h"
#include "platform/input/InputSystem.h"
#include "platform/system/SystemServices.h"

namespace game {

void MenuButton::describe(ah::TypeBuilder<MenuButton>& t) {
    t.field("sceneName", &MenuButton::sceneName).operation("ButtonClick", &MenuButton::ButtonClick);
}

void MenuButton::onStarted() {
    auto& input = engine().system<ah::InputSystem>();
    // A press that begins in this very frame counts as new, not as an old hold.
    heldFromBefore_ = input.key(ah::input::kEscape) && !input.keyDown(ah::input::kEscape);
}

void MenuButton::onFrame() {
    if (!engine().system<ah::InputSystem>().key(ah::input::kEscape)) {
        heldFromBefore_ = false;
        return;
    }
    if (!heldFromBefore_) {
        engine().system<ah::SystemServices>().quit();
    }
}

void MenuButton::ButtonClick() {
    scenes().load(sceneName);
}

} // namespace game
