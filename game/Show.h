#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace game {

// Shows or hides an object, or the object a widget sits on. A scene may leave any widget
// out, so a missing one is passed over.
inline void show(ah::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->setActive(shown);
    }
}

inline void show(ah::Component* component, bool shown) {
    if (component != nullptr) {
        component->object().setActive(shown);
    }
}

template <class T> void show(const ah::Ref<T>& target, bool shown) {
    show(target.get(), shown);
}

} // namespace game
