/*
 * Leads from the library's collision objects back to the entries, layers and scene objects they
 * stand for. An object's user index tells which type its user pointer holds: kColliderTag a
 * ColliderEntry, kBodyTag a BodyEntry. The index must be checked before the pointer is cast, since
 * the cast itself checks nothing.
 */
#include "platform/physics/PhysicsEntries.h"

#include "platform/engine/SceneObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace ah {

bool layersCollide(const LayerTable& table, int a, int b) {
    // A layer outside 0 to 31 has no row or bit in the table and collides with everything.
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        return true;
    }
    // Row a holds one bit per other layer: layers 2 and 5 collide if bit 5 of row 2 is set.
    return ((table[static_cast<std::size_t>(a)] >> b) & 1u) != 0;
}

int ColliderEntry::layer() const {
    return collider->object().layer();
}
int BodyEntry::layer() const {
    return rigidbody->object().layer();
}

// Things on layers that must not touch never reach the narrow phase (nor stop each other's
// swept motion, which asks the same question), and nothing meets its own object.
ColliderEntry* colliderOf(const btCollisionObject* object, const btCollisionShape* shape,
                          int childIndex) {
    if (object == nullptr) {
        return nullptr;
    }
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<ColliderEntry*>(object->getUserPointer());
    }
    if (object->getUserIndex() != kBodyTag) {
        return nullptr;
    }
    // A part's shape carries its own entry, which names the collider directly. Without one the
    // child index decides, and an index out of range falls back to the first part.
    if (shape != nullptr && shape->getUserPointer() != nullptr) {
        return static_cast<ColliderEntry*>(shape->getUserPointer());
    }
    const auto& parts = static_cast<const BodyEntry*>(object->getUserPointer())->parts;
    if (parts.empty()) {
        return nullptr;
    }
    const bool known = childIndex >= 0 && childIndex < static_cast<int>(parts.size());
    return parts[known ? static_cast<std::size_t>(childIndex) : 0];
}

ShapePose libraryPose(const ColliderEntry& entry) {
    // A collider with its own library object answers with its synced pose; a part of a body is
    // worked out from the body's transform and the offset at the same index.
    if (entry.object != nullptr) {
        return entry.synced;
    }
    if (entry.body != nullptr && entry.body->body != nullptr) {
        const BodyEntry& body = *entry.body;
        for (std::size_t i = 0; i < body.parts.size(); ++i) {
            if (body.parts[i] == &entry) {
                const btTransform t = body.body->getWorldTransform() * body.offsets[i];
                return {fromBt(t.getOrigin()), fromBt(t.getRotation())};
            }
        }
    }
    return entry.collider->worldPose();
}

Vec3 worldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject* object) {
    const btVector3 n = inWorldSpace ? normal : object->getWorldTransform().getBasis() * normal;
    const Vec3 v = fromBt(n);
    const float length = glm::length(v);
    // A normal too short to have a direction comes back as zero, not as a division by nearly
    // nothing.
    return length > 1e-6f ? v / length : Vec3(0.0f);
}

int layerOfObject(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderTag) {
        return static_cast<const ColliderEntry*>(object->getUserPointer())->layer();
    }
    if (object->getUserIndex() == kBodyTag) {
        return static_cast<const BodyEntry*>(object->getUserPointer())->layer();
    }
    // Objects with neither tag count as layer 0.
    return 0;
}

const SceneObject* sceneObjectOf(const btCollisionObject* object) {
    if (object->getUserIndex() == kColliderTag) {
        return &static_cast<const ColliderEntry*>(object->getUserPointer())->collider->object();
    }
    if (object->getUserIndex() == kBodyTag) {
        return &static_cast<const BodyEntry*>(object->getUserPointer())->rigidbody->object();
    }
    return nullptr;
}

} // namespace ah
