/*
 * Answers rays, sphere casts, character sweeps and overlap pushes against the physics world. Rays
 * walk the RayGrid and test each collider's shape themselves; the others go through the library's
 * world, with callbacks that filter by layer and trigger role and pick out the hits. sphereCast()
 * hands a sphere without a radius to raycast(), and uses overlapsAtStart() to drop shapes it began
 * inside. Each query keeps its working state in a local struct. The world, grid and layer table
 * are held by reference and must outlive this object.
 */
#include "platform/physics/CastQueries.h"

#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ah {

namespace {

// The filter shared by rays and casts: layer mask and the trigger setting.
bool castMayHit(const btCollisionObject* object, std::uint32_t mask, bool hitTriggers) {
    // The user index tells what the user pointer holds, so it must be checked before the cast.
    // Objects with neither tag are never hit.
    if (object->getUserIndex() == kColliderTag) {
        const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
        if (entry->role == ColliderRole::Trigger && !hitTriggers) {
            return false;
        }
    } else if (object->getUserIndex() != kBodyTag) {
        return false;
    }
    // One bit per layer: mask 5 (binary 101) lets through layers 0 and 2.
    return ((mask >> layerOfObject(object)) & 1u) != 0;
}

} // namespace

CastQueries::CastQueries(btCollisionWorld& world, const RayGrid& grid,
                         const LayerTable& layerCollisions)
    : world_(world), grid_(grid), layerCollisions_(layerCollisions) {}

// The direction need not have unit length; it is normalized here, so maxDistance and the returned
// distance are world units.
std::optional<RayHit> CastQueries::raycast(const Ray& ray, float maxDistance, std::uint32_t mask,
                                           bool hitTriggers) const {
    // The grid hands over what lies along the ray; boxes, spheres and capsules are answered
    // exactly here, meshes by their own tree.
    struct Nearest final : RayGrid::Visitor {
        void visit(ColliderEntry& entry) override {
            // The cheap tests come first, so the pose and the exact shape test are worked out only
            // for entries whose bounds the ray crosses.
            if ((entry.role == ColliderRole::Trigger && !triggers) ||
                ((mask >> entry.layer()) & 1u) == 0 || !crossesBounds(entry)) {
                return;
            }
            const ShapePose pose = libraryPose(entry);
            const std::optional<ShapeRayHit> hit =
                entry.shapeDesc.kind == ColliderShape::Kind::Mesh
                    ? meshHit(entry, pose)
                    : raycastShape(entry.shapeDesc, pose, origin, direction, reach);
            // At equal distances the lower id wins, so the answer does not depend on the order in
            // which the grid hands over the entries.
            if (hit && (best == nullptr || hit->distance < closest.distance ||
                        (hit->distance == closest.distance && entry.id < best->id))) {
                best = &entry;
                closest = *hit;
            }
        }
        float nearest() const override {
            return best != nullptr ? closest.distance : std::numeric_limits<float>::infinity();
        }
        // Narrows the stretch of ray inside the bounds one axis at a time. Bounds from 2 to 4
        // along a ray from 0 give enter 2 and leave 4, a hit; with a reach of 1, leave stays 1 and
        // the box is passed over.
        bool crossesBounds(const ColliderEntry& entry) const {
            float enter = 0.0f;
            float leave = reach;
            for (int i = 0; i < 3; ++i) {
                float t1 = (entry.boundsLow[i] - origin[i]) * inverse[i];
                float t2 = (entry.boundsHigh[i] - origin[i]) * inverse[i];
                // A ray running towards lower coordinates meets the high side first.
                if (t1 > t2) {
                    std::swap(t1, t2);
                }
                enter = std::max(enter, t1);
                leave = std::min(leave, t2);
            }
            return enter <= leave;
        }
        // Moves the ray into the mesh's space instead of moving the triangles, then turns the
        // normal back. A rigid pose keeps lengths, so the fraction along the ray holds in both
        // spaces.
        std::optional<ShapeRayHit> meshHit(const ColliderEntry& entry,
                                           const ShapePose& pose) const {
            struct Triangles final : btTriangleRaycastCallback {
                using btTriangleRaycastCallback::btTriangleRaycastCallback;
                btScalar reportHit(const btVector3& n, btScalar fraction, int, int) override {
                    normal = n;
                    // The returned fraction becomes the new limit, so later triangles are reported
                    // only if they are nearer, and `normal` ends as that of the nearest.
                    return fraction;
                }
                btVector3 normal{0.0f, 0.0f, 0.0f};
            };
            const btTransform toLocal = toBt(pose).inverse();
            Triangles triangles(toLocal * toBt(origin), toLocal * toBt(origin + direction * reach));
            static_cast<btBvhTriangleMeshShape&>(*entry.shape)
                .performRaycast(&triangles, triangles.m_from, triangles.m_to);
            // The fraction starts at 1 and stays there when no triangle was hit.
            if (triangles.m_hitFraction >= 1.0f) {
                return std::nullopt;
            }
            // A fraction of 0.25 with a reach of 8 is a distance of 2. The normal is a direction,
            // so it takes only the rotation and not the position.
            return ShapeRayHit{triangles.m_hitFraction * reach,
                               glm::normalize(pose.rotation * fromBt(triangles.normal))};
        }
        Vec3 origin{0.0f};
        Vec3 direction{0.0f};
        Vec3 inverse{0.0f};
        float reach = 0.0f;
        std::uint32_t mask = 0;
        bool triggers = false;
        const ColliderEntry* best = nullptr;
        ShapeRayHit closest;
    };

    const bool finiteOrigin =
        std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z);
    const float length = glm::length(ray.direction);
    // The comparisons are written negated so that NaN fails them too and ends as no hit.
    if (!finiteOrigin || !(maxDistance > 0.0f) || !std::isfinite(maxDistance) ||
        !(length > 1e-6f)) {
        return std::nullopt;
    }
    Nearest nearest;
    nearest.origin = ray.origin;
    nearest.direction = ray.direction / length;
    for (int i = 0; i < 3; ++i) {
        const float d = nearest.direction[i];
        // Along an axis the ray does not move on, an origin strictly between the bounds gives
        // minus and plus infinity, which limit nothing. An origin outside them gives the same
        // infinity twice, which fails the test in crossesBounds().
        nearest.inverse[i] = d != 0.0f ? 1.0f / d : std::numeric_limits<float>::infinity();
    }
    nearest.reach = maxDistance;
    nearest.mask = mask;
    nearest.triggers = hitTriggers;
    grid_.walk(ray.origin, nearest.direction, maxDistance, nearest);
    if (nearest.best == nullptr) {
        return std::nullopt;
    }
    const float distance = nearest.closest.distance;
    return RayHit{nearest.best->collider, &nearest.best->collider->object(),
                  ray.origin + nearest.direction * distance, nearest.closest.normal, distance};
}

// Tells whether the probe, standing at `at`, already reaches into this one collider.
bool CastQueries::overlapsAtStart(const btCollisionShape& probe, const btTransform& at,
                                  const ColliderEntry& entry) const {
    struct Overlap final : btCollisionWorld::ContactResultCallback {
        Overlap(const btCollisionObject& p, const ColliderEntry& e) : probe(p), entry(e) {}
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper* b, int, int) override {
            // The library may pass the probe as either side of the pair.
            const btCollisionObjectWrapper* other = a->getCollisionObject() == &probe ? b : a;
            // A negative distance is penetration, and the small margin keeps mere touching from
            // counting. The target can be a body rather than the collider's own object, so the
            // contact must also trace back to this entry.
            if (point.getDistance() < -1e-4f &&
                colliderOf(other->getCollisionObject(), other->getCollisionShape(), -1) == &entry) {
                found = true;
            }
            return 0.0f;
        }
        const btCollisionObject& probe;
        const ColliderEntry& entry;
        bool found = false;
    };

    // The collider's own object is preferred, then the body it belongs to. With neither there is
    // nothing to test, and the caller keeps its hit.
    btCollisionObject* target = entry.object != nullptr ? entry.object.get()
                                : entry.body != nullptr ? entry.body->body.get()
                                                        : nullptr;
    if (target == nullptr) {
        return false;
    }
    btCollisionObject probeObject;
    probeObject.setCollisionShape(const_cast<btCollisionShape*>(&probe));
    probeObject.setWorldTransform(at);
    Overlap overlap(probeObject, entry);
    world_.contactPairTest(&probeObject, target, overlap);
    return overlap.found;
}

// Collects every hit along the sweep, sorts them, and returns the first whose collider the sphere
// did not start in. The library's usual nearest-only search would not do: a shape around the start
// could hide the real hit behind it.
std::optional<RayHit> CastQueries::sphereCast(Vec3 origin, float radius, Vec3 direction,
                                              float maxDistance, std::uint32_t mask,
                                              bool hitTriggers) const {
    struct Candidate {
        float fraction;
        std::uint64_t id;
        ColliderEntry* entry;
        Vec3 point;
        Vec3 normal;
    };
    struct Collector final : btCollisionWorld::ConvexResultCallback {
        Collector(std::uint32_t m, bool t) : mask(m), triggers(t) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return castMayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject), mask,
                              triggers);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool inWorld) override {
            // For a shape made of several children this index tells which was hit; without shape
            // information, -1 stands for none.
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            ColliderEntry* entry = colliderOf(result.m_hitCollisionObject, nullptr, child);
            if (entry != nullptr) {
                hits.push_back(
                    {result.m_hitFraction, entry->id, entry, fromBt(result.m_hitPointLocal),
                     worldNormal(result.m_hitNormalLocal, inWorld, result.m_hitCollisionObject)});
            }
            // Keep looking past it: a shape the sphere starts in is dropped afterwards.
            return m_closestHitFraction;
        }
        std::uint32_t mask;
        bool triggers;
        std::vector<Candidate> hits;
    };

    // Catches zero, negative and NaN radii; raycast() then checks the other arguments itself.
    if (!(radius > 0.0f)) {
        return raycast({origin, direction}, maxDistance, mask, hitTriggers);
    }
    const float length = glm::length(direction);
    const bool finiteOrigin =
        std::isfinite(origin.x) && std::isfinite(origin.y) && std::isfinite(origin.z);
    if (!finiteOrigin || !(maxDistance > 0.0f) || !std::isfinite(maxDistance) ||
        !(length > 1e-6f)) {
        return std::nullopt;
    }
    const Vec3 unit = direction / length;
    btSphereShape probe(radius);
    const btTransform from(btQuaternion::getIdentity(), toBt(origin));
    const btTransform to(btQuaternion::getIdentity(), toBt(origin + unit * maxDistance));
    Collector collector(mask, hitTriggers);
    world_.convexSweepTest(&probe, from, to, collector);
    // Nearest first, with the id settling ties so that equal hits come out in a fixed order.
    std::sort(collector.hits.begin(), collector.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.id < b.id;
    });
    for (const Candidate& hit : collector.hits) {
        // Tested only for hits reached in order, as each test is a collision query of its own. If
        // the sphere starts in A and meets B at fraction 0.5 of 10 units, A is skipped and B is
        // returned at distance 5.
        if (overlapsAtStart(probe, from, *hit.entry)) {
            continue;
        }
        // The distance is how far the sphere's centre travelled, not how far the touched point
        // lies from the origin.
        return RayHit{hit.entry->collider, &hit.entry->collider->object(), hit.point, hit.normal,
                      hit.fraction * maxDistance};
    }
    return std::nullopt;
}

// Finds the first thing that stops the character's shape between two centres. Triggers, the
// character itself and layers that do not collide with its own are left out. With from equal to
// to, the motion is zero and nothing counts as a hit.
std::optional<SweepHit> CastQueries::sweepCharacter(const ColliderEntry& self, Vec3 from,
                                                    Vec3 to) const {
    struct Closest final : btCollisionWorld::ConvexResultCallback {
        Closest(const CastQueries& q, const ColliderEntry& e, Vec3 m)
            : queries(q), self(e), motion(m) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (object == self.object.get()) {
                return false;
            }
            if (object->getUserIndex() == kColliderTag) {
                const auto* entry = static_cast<const ColliderEntry*>(object->getUserPointer());
                if (entry->role == ColliderRole::Trigger) {
                    return false;
                }
            } else if (object->getUserIndex() != kBodyTag) {
                return false;
            }
            return queries.layersCollide(self.layer(), layerOfObject(object));
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                                 bool inWorld) override {
            const Vec3 normal =
                worldNormal(result.m_hitNormalLocal, inWorld, result.m_hitCollisionObject);
            // Touching something it is moving away from (or along) does not stop the body.
            if (glm::dot(normal, motion) >= 0.0f || result.m_hitFraction >= m_closestHitFraction) {
                return m_closestHitFraction;
            }
            const int child =
                result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
            // Unlike in sphereCast(), the limit shrinks with each accepted hit, so only a strictly
            // nearer one can replace it.
            m_closestHitFraction = result.m_hitFraction;
            hit = SweepHit{result.m_hitFraction, fromBt(result.m_hitPointLocal), normal,
                           colliderOf(result.m_hitCollisionObject, nullptr, child)};
            return m_closestHitFraction;
        }
        const CastQueries& queries;
        const ColliderEntry& self;
        // Not normalized, since only the sign of its dot product with the normal is used.
        Vec3 motion;
        std::optional<SweepHit> hit;
    };

    // The library sweeps only convex shapes, and the cast to btConvexShape below relies on this
    // check.
    if (self.shape == nullptr || !self.shape->isConvex()) {
        return std::nullopt;
    }
    Closest closest(*this, self, to - from);
    // Both ends have the identity rotation, so the shape is swept upright whatever the rotation of
    // its object.
    world_.convexSweepTest(static_cast<const btConvexShape*>(self.shape.get()),
                           btTransform(btQuaternion::getIdentity(), toBt(from)),
                           btTransform(btQuaternion::getIdentity(), toBt(to)), closest);
    return closest.hit;
}

// Returns the push out of the deepest single overlap at `center`, or zero when there is none.
// Pushes are not summed, so after moving by it the character may still overlap something else.
Vec3 CastQueries::characterPenetration(const ColliderEntry& self, Vec3 center) const {
    struct Deepest final : btCollisionWorld::ContactResultCallback {
        Deepest(const CastQueries& q, const ColliderEntry& e, const btCollisionObject& p)
            : queries(q), self(e), probe(p) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // The probe stands in for the character, whose own object would otherwise be reported
            // as an overlap.
            if (object == self.object.get() || object == &probe) {
                return false;
            }
            if (object->getUserIndex() == kColliderTag &&
                static_cast<const ColliderEntry*>(object->getUserPointer())->role ==
                    ColliderRole::Trigger) {
                return false;
            }
            return (object->getUserIndex() == kColliderTag || object->getUserIndex() == kBodyTag) &&
                   queries.layersCollide(self.layer(), layerOfObject(object));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int,
                                 int, const btCollisionObjectWrapper*, int, int) override {
            // The library gives penetration as a negative distance, so depth is positive inside.
            // With the probe as A, a normal of (0, 1, 0) and a distance of -0.02, the push is (0,
            // 0.02, 0).
            const float depth = -point.getDistance();
            if (depth > deepest) {
                deepest = depth;
                // The normal on B points towards A; the probe leaves along it if it is A.
                const Vec3 n = fromBt(point.m_normalWorldOnB);
                push = (a->getCollisionObject() == &probe ? n : -n) * depth;
            }
            return 0.0f;
        }
        const CastQueries& queries;
        const ColliderEntry& self;
        const btCollisionObject& probe;
        // Starts above zero so that contacts no deeper than this leave the push at zero and a
        // resting character is not nudged.
        float deepest = 1e-4f;
        Vec3 push{0.0f};
    };

    if (self.shape == nullptr) {
        return Vec3(0.0f);
    }
    // A temporary object borrowing the character's shape, so the test can be made at any centre
    // without moving the real one.
    btCollisionObject probe;
    probe.setCollisionShape(self.shape.get());
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    Deepest deepest(*this, self, probe);
    world_.contactTest(&probe, deepest);
    return deepest.push;
}

} // namespace ah
