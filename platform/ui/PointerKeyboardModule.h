#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace ah {

struct UiInputFrame;

// The input module beside an event system: pointers (mouse and touches) and virtual buttons
// reach the interface through it. Without focus the window's input is not the player's, so
// it is ignored unless `forceActive` is on.
class PointerKeyboardModule : public Component {
public:
    static void describe(TypeBuilder<PointerKeyboardModule>& t);

    bool forceActive() const { return forceActive_; }
    void setForceActive(bool on) { forceActive_ = on; }
    bool accepts(const UiInputFrame& frame) const;

private:
    bool forceActive_ = false;
};

} // namespace ah
