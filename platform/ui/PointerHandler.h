#pragma once

#include "platform/engine/Math.h"

namespace ah {

// One pointer event, in screen pixels (origin bottom left, y up).
struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.0f};
    Vec2 delta{0.0f}; // movement since the pointer's last event
    Vec2 pressPosition{0.0f};
};

// What a widget component implements to receive pointers. The event system finds the first
// active one on the hit graphic's object or its parents and keeps it for the whole press:
// drags and the release go to it, and a click follows when the release lands on it again.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void onPointerDown(const PointerEventData& /*event*/) {}
    // Also sent when the handler's object was hidden during the press, so every press ends.
    virtual void onPointerUp(const PointerEventData& /*event*/) {}
    virtual void onPointerClick(const PointerEventData& /*event*/) {}
    virtual void onPointerDrag(const PointerEventData& /*event*/) {}
};

} // namespace ah
