/*
 * Helpers that switch a button's mark and its interactable flag, and do nothing for a null button,
 * so callers can pass unset references. The mark is found by position, so reordering a button's
 * children changes what is toggled.
 */
#include "game/interface/ButtonMark.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"

namespace game {

ah::SceneObject* markOf(const ah::Button* button) {
    if (button == nullptr) {
        return nullptr;
    }
    const auto& children = button->object().transform().children();
    return children.empty() ? nullptr : &children.front()->object();
}

void showMark(const ah::Button* button, bool shown) {
    if (ah::SceneObject* mark = markOf(button)) {
        mark->setActive(shown);
    }
}

void setInteractable(ah::Button* button, bool on) {
    if (button != nullptr) {
        button->setInteractable(on);
    }
}

} // namespace game
