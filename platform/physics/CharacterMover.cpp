/*
 * Moves a capsule by sweeping it in passes, without touching the physics world: the result is
 * handed back as a centre, flags and touches. move() pushes the capsule out of overlaps, then runs
 * rise, slide and fall in that order, each starting from the centre the last one reached. A pass
 * stops one skin width short of a hit measured along its motion, and writes flags and touches into
 * the CharacterMove it is given. A blocked slide may be replaced by a stepped try, which works on
 * its own copy of that record.
 */
#include "platform/physics/CharacterMover.h"

#include "platform/physics/CastQueries.h"
#include "platform/physics/CharacterBody.h"
#include "platform/physics/PhysicsEntries.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ah {

namespace {
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 3;
constexpr float kTinyMove = 1e-6f;

float horizontalLength(Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}
} // namespace

// Negative designer values are raised to zero. A 45 degree limit gives a least normal y of about
// 0.7071 - 0.0001 = 0.7070, so a slope exactly at the limit still passes despite rounding.
CharacterMover::CharacterMover(const CastQueries& casts, const ColliderEntry& self,
                               const CharacterBody& body)
    : casts_(casts), self_(self), skin_(std::max(0.0f, body.skinWidth)),
      stepOffset_(std::max(0.0f, body.stepOffset)),
      minWalkableY_(std::cos(glm::radians(std::clamp(body.slopeLimit, 0.0f, 90.0f))) - 1e-4f) {}

bool CharacterMover::walkable(Vec3 normal) const {
    return normal.y >= minWalkableY_;
}

bool CharacterMover::walkableUnder(Vec3 contact, Vec3 center) const {
    // A sweep meets a ledge's edge with a normal as steep as the capsule's curve there, so
    // the surface is read with a ray just beyond the contact, away from the capsule's axis:
    // on a step that is the step's top, on a ramp the ramp itself.
    Vec3 away{contact.x - center.x, 0.0f, contact.z - center.z};
    // A contact straight below the axis has no sideways direction, and dividing by its length
    // would fail, so the ray then goes down through the contact itself.
    const float length = glm::length(away);
    away = length > 1e-4f ? away / length * 0.01f : Vec3(0.0f);
    const Vec3 origin{contact.x + away.x, contact.y + stepOffset_, contact.z + away.z};
    std::uint32_t solid = 0; // the layers the body stands on
    for (int layer = 0; layer < 32; ++layer) {
        solid |= casts_.layersCollide(self_.layer(), layer) ? 1u << layer : 0u;
    }
    // The ray starts a step offset above the contact and ends 0.1 below it: with an offset of 0.3
    // it is 0.4 long. Finding nothing counts as walkable.
    const auto ground =
        casts_.raycast({origin, {0.0f, -1.0f, 0.0f}}, stepOffset_ + 0.1f, solid, false);
    return !ground || walkable(ground->normal);
}

void CharacterMover::touch(Collider* collider, Vec3 point, Vec3 normal, CharacterMove& out) const {
    if (collider == nullptr) {
        return;
    }
    // A later contact with the same collider is dropped, so sliding along one wall for several
    // iterations yields one touch with the first point and normal.
    for (const CharacterTouch& t : out.touches) {
        if (t.collider == collider) {
            return;
        }
    }
    out.touches.push_back({collider, point, normal});
}

CharacterMover::Pass CharacterMover::rise(Vec3 center, float height, CharacterMove& out,
                                          bool report) const {
    Pass pass{center};
    const Vec3 target = center + Vec3(0.0f, height, 0.0f);
    const auto hit = casts_.sweepCharacter(self_, center, target);
    if (!hit) {
        pass.center = target;
        return pass;
    }
    // Rising 0.3 with a hit at fraction 0.5 and a skin of 0.01 gives 0.15 - 0.01 = 0.14. The clamp
    // keeps a hit nearer than the skin from moving the capsule backwards.
    pass.center.y += std::max(0.0f, hit->fraction * height - skin_);
    pass.blocked = true;
    // The lift of a step is not motion the caller asked for, so a ceiling met there sets no flag
    // and makes no touch.
    if (report) {
        out.flags |= CollisionFlags::Above;
        touch(hit->other != nullptr ? hit->other->collider : nullptr, hit->point, hit->normal, out);
    }
    return pass;
}

CharacterMover::Pass CharacterMover::fall(Vec3 center, float depth, CharacterMove& out) const {
    Pass pass{center};
    const Vec3 target = center - Vec3(0.0f, depth, 0.0f);
    const auto hit = casts_.sweepCharacter(self_, center, target);
    if (!hit) {
        pass.center = target;
        return pass;
    }
    pass.center.y -= std::max(0.0f, hit->fraction * depth - skin_);
    pass.landed = true;
    pass.contact = hit->point;
    out.flags |= CollisionFlags::Below;
    touch(hit->other != nullptr ? hit->other->collider : nullptr, hit->point, hit->normal, out);
    return pass;
}

CharacterMover::Pass CharacterMover::slide(Vec3 center, Vec3 motion, CharacterMove& out) const {
    Pass pass{center};
    const Vec3 intended = motion;
    for (int i = 0; i < kSlideIterations; ++i) {
        const float length = glm::length(motion);
        if (length < kTinyMove) {
            break;
        }
        const auto hit = casts_.sweepCharacter(self_, pass.center, pass.center + motion);
        if (!hit) {
            pass.center += motion;
            break;
        }
        const Vec3 direction = motion / length;
        const float travel = std::max(0.0f, hit->fraction * length - skin_);
        pass.center += direction * travel;
        out.flags |= CollisionFlags::Sides;
        touch(hit->other != nullptr ? hit->other->collider : nullptr, hit->point, hit->normal, out);
        // A walkable normal keeps its y, which lets level motion turn uphill: a rest of (1, 0, 0)
        // against the normal (-0.6, 0.8, 0) becomes (0.64, 0.48, 0).
        Vec3 normal = hit->normal;
        if (!walkable(normal)) {
            // Too steep to climb: slide along it as along a wall, never up it.
            pass.blocked = true;
            pass.contact = hit->point;
            normal.y = 0.0f;
            const float flat = glm::length(normal);
            // A nearly vertical normal, such as a ceiling's, leaves no horizontal direction to
            // slide along.
            if (flat < 1e-4f) {
                break;
            }
            normal /= flat;
        }
        const Vec3 rest = direction * (length - travel);
        // Removes the part of the remaining motion that runs into the surface. The loop then
        // sweeps what is left from the new centre.
        motion = rest - normal * glm::dot(rest, normal);
        if (glm::dot(motion, intended) <= 0.0f) {
            break; // a corner: going on would mean going back
        }
    }
    return pass;
}

CharacterMove CharacterMover::move(Vec3 center, Vec3 displacement, bool grounded) const {
    CharacterMove out;
    // Out of anything that moved into the body since its last move (a door, a body).
    for (int i = 0; i < kDepenetrationIterations; ++i) {
        // Leaving the deepest overlap can expose or create another, so the query is repeated, up
        // to three times.
        const Vec3 push = casts_.characterPenetration(self_, center);
        if (glm::length(push) < 1e-5f) {
            break;
        }
        center += push;
    }
    if (displacement.y > 0.0f) {
        center = rise(center, displacement.y, out, true).center;
    }
    bool fallen = false;
    const Vec3 along{displacement.x, 0.0f, displacement.z};
    if (horizontalLength(along) > kTinyMove) {
        // The flat and the stepped try both start from a copy of the same record, so the flags and
        // touches of the discarded one vanish with it.
        CharacterMove flatOut = out;
        const Pass flat = slide(center, along, flatOut);
        bool stepped = false;
        const float feet = center.y - self_.shapeDesc.height * 0.5f;
        // With the feet at 0, an offset of 0.3 and a skin of 0.01, a contact at height 0.25 is
        // tried as a step and one at 0.5 is not.
        if (flat.blocked && grounded && stepOffset_ > 0.0f && displacement.y <= 0.0f &&
            flat.contact.y - feet <= stepOffset_ + skin_) {
            CharacterMove stepOut = out;
            const Pass up = rise(center, stepOffset_, stepOut, false);
            const Pass across = slide(up.center, along, stepOut);
            // A low ceiling may cut the lift short, so the way down is measured from the height
            // really gained. The downward displacement is added here, and fallen then keeps it
            // from being applied a second time below.
            const float raised = up.center.y - center.y;
            const Pass down =
                fall(across.center, raised + std::max(0.0f, -displacement.y), stepOut);
            // Progress is compared horizontally, since the height gained by stepping would
            // otherwise count as distance.
            const float further =
                horizontalLength(down.center - center) - horizontalLength(flat.center - center);
            if (down.landed && further > 1e-4f && down.center.y - center.y <= stepOffset_ + skin_ &&
                walkableUnder(down.contact, down.center)) {
                out = std::move(stepOut);
                center = down.center;
                stepped = true;
                fallen = true;
            }
        }
        if (!stepped) {
            out = std::move(flatOut);
            center = flat.center;
        }
    }
    if (!fallen && displacement.y < 0.0f) {
        center = fall(center, -displacement.y, out).center;
    }
    out.center = center;
    return out;
}

} // namespace ah
