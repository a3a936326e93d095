#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {

// Hides its object `seconds` after it was shown, for notices that go away by themselves.
// The count is in unscaled time, so a paused game does not keep a notice up, and it starts
// afresh each time the object is shown again.
class HideAfter : public Component {
public:
    static void describe(TypeBuilder<HideAfter>& t);

    float seconds() const { return seconds_; }
    void setSeconds(float s) { seconds_ = s; }

protected:
    void onActivated() override;
    void onFrame() override;

private:
    float seconds_ = 2.0f;
    double shownAt_ = 0.0;
};

} // namespace ah
