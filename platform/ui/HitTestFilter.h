#pragma once

#include "platform/engine/Math.h"

namespace ah {

class Camera;

// A component on a widget's object that narrows where the widget's graphic counts as hit,
// such as an image button that reacts only where its picture is opaque. A point it refuses
// passes through to whatever lies behind.
class HitTestFilter {
public:
    virtual ~HitTestFilter() = default;
    // `camera` renders the interface; null for a canvas drawn straight over the screen.
    virtual bool isHitLocationValid(Vec2 screenPoint, const Camera* camera) const = 0;
};

} // namespace ah
