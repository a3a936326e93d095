#include "platform/ui/HideAfter.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace ah {

void HideAfter::describe(TypeBuilder<HideAfter>& t) {
    t.field("seconds", &HideAfter::seconds_);
}

void HideAfter::onActivated() {
    shownAt_ = time().unscaledTime();
}

void HideAfter::onFrame() {
    // Written so that a NaN (or negative) count hides at once rather than never.
    if (!(time().unscaledTime() - shownAt_ < static_cast<double>(seconds_))) {
        object().setActive(false);
    }
}

} // namespace ah
