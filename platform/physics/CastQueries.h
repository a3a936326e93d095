#pragma once

// Private to platform/physics: rays, sphere casts and the character body's sweeps, over the
// library world and the ray grid.
#include "platform/engine/Math.h"
#include "platform/physics/PhysicsEntries.h"
#include "platform/physics/RayGrid.h"
#include "platform/physics/RayHit.h"

#include <btBulletDynamicsCommon.h>
#include <cstdint>
#include <optional>

namespace ah {

class CastQueries {
public:
    CastQueries(btCollisionWorld& world, const RayGrid& grid, const LayerTable& layerCollisions);

    std::optional<RayHit> raycast(const Ray& ray, float maxDistance, std::uint32_t mask,
                                  bool hitTriggers) const;
    std::optional<RayHit> sphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     std::uint32_t mask, bool hitTriggers) const;
    // For character bodies: the first solid thing the body's capsule meets moving from one
    // centre to another, ignoring what it is leaving or sliding along.
    std::optional<SweepHit> sweepCharacter(const ColliderEntry& self, Vec3 from, Vec3 to) const;
    // The push that takes the capsule at `center` out of the deepest thing it overlaps.
    Vec3 characterPenetration(const ColliderEntry& self, Vec3 center) const;
    bool layersCollide(int a, int b) const { return ah::layersCollide(layerCollisions_, a, b); }

private:
    bool overlapsAtStart(const btCollisionShape& probe, const btTransform& at,
                         const ColliderEntry& entry) const;

    btCollisionWorld& world_;
    const RayGrid& grid_;
    const LayerTable& layerCollisions_;
};

} // namespace ah
