/*
 * Turns presses from several pointers into one hold: holders_ lists the ids now down, and the
 * bindings run only when that list gains its first id or loses its last.
 */
#include "platform/ui/PointerEvents.h"

#include <algorithm>

namespace ah {

void PointerEvents::describe(TypeBuilder<PointerEvents>& t) {
    t.field("onPointerDown", &PointerEvents::onPointerDown_)
        .field("onPointerUp", &PointerEvents::onPointerUp_)
        .field("virtualButton", &PointerEvents::virtualButton_);
}

void PointerEvents::press(int pointerId) {
    // A repeated press by the same id is dropped, so one release is enough to free it.
    if (std::find(holders_.begin(), holders_.end(), pointerId) != holders_.end()) {
        return;
    }
    holders_.push_back(pointerId);
    if (holders_.size() == 1) {
        for (const OperationBinding& binding : onPointerDown_) {
            binding.call();
        }
    }
}

void PointerEvents::release(int pointerId) {
    auto it = std::find(holders_.begin(), holders_.end(), pointerId);
    if (it == holders_.end()) {
        return;
    }
    holders_.erase(it);
    if (holders_.empty()) {
        for (const OperationBinding& binding : onPointerUp_) {
            binding.call();
        }
    }
}

} // namespace ah
