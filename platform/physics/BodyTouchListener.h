#pragma once

#include "platform/engine/Math.h"

namespace ah {

class Collider;

// One thing a character body ran into during a move.
struct BodyTouch {
    Collider* collider = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};        // away from what was touched, towards the body
    Vec3 moveDirection{0.0f}; // of the move that touched it, unit length
    float moveLength = 0.0f;
    // The body's velocity as that move began: what it ran into the collider with. (By the
    // time the touch is told, the body's own velocity is that of the move it stopped.)
    Vec3 bodyVelocity{0.0f};
};

// Implemented by a component on a character body's object; told after the physics step.
class BodyTouchListener {
public:
    virtual ~BodyTouchListener() = default;
    virtual void onBodyTouch(const BodyTouch& touch) = 0;
};

} // namespace ah
