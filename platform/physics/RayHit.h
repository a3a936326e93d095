#pragma once

#include "platform/engine/Math.h"

namespace ah {

class Collider;
class SceneObject;

// The first thing a ray or a sphere cast met.
struct RayHit {
    Collider* collider = nullptr;
    SceneObject* object = nullptr;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
    float distance = 0.0f;
};

// Whether a cast stops at trigger volumes: as the world's setting says, never, or always.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

} // namespace ah
