#pragma once

// Private to platform/physics: collide-and-slide for a character body's capsule.
#include "platform/engine/Math.h"
#include "platform/physics/CollisionFlags.h"

#include <vector>

namespace ah {

class CharacterBody;
class Collider;
class CastQueries;
struct ColliderEntry;

struct CharacterTouch {
    Collider* collider;
    Vec3 point;
    Vec3 normal;
};

struct CharacterMove {
    Vec3 center{0.0f}; // where the capsule's centre ends up
    CollisionFlags flags = CollisionFlags::None;
    std::vector<CharacterTouch> touches; // one per collider, first contact first
};

// A move is made in three passes, and each pass sets its own flag when it hits something:
// rising (Above), along the ground (Sides), falling (Below). When the pass along the ground is
// stopped by something too steep, no higher above the feet than the step offset, while the
// body stands on the ground, the pass is tried again raised by the step offset and lowered
// back onto what it stepped on; the raised try is kept only if it got further, climbed no more
// than the step offset and landed on ground no steeper than the slope limit.
class CharacterMover {
public:
    CharacterMover(const CastQueries& casts, const ColliderEntry& self, const CharacterBody& body);
    CharacterMove move(Vec3 center, Vec3 displacement, bool grounded) const;

private:
    struct Pass {
        Vec3 center;
        bool blocked = false; // stopped by something too steep to walk on
        bool landed = false;  // a falling pass met something
        Vec3 contact{0.0f};   // where it was stopped, or where it landed
    };

    Pass rise(Vec3 center, float height, CharacterMove& out, bool report) const;
    Pass fall(Vec3 center, float depth, CharacterMove& out) const;
    Pass slide(Vec3 center, Vec3 motion, CharacterMove& out) const;
    void touch(Collider* collider, Vec3 point, Vec3 normal, CharacterMove& out) const;
    bool walkable(Vec3 normal) const;
    bool walkableUnder(Vec3 contact, Vec3 center) const;

    const CastQueries& casts_;
    const ColliderEntry& self_;
    float skin_;
    float stepOffset_;
    float minWalkableY_;
};

} // namespace ah
