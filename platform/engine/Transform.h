#pragma once

#include "platform/engine/Math.h"

#include <cstddef>
#include <vector>

namespace ah {

class SceneObject;
class Transform;

// Told when a transform's world pose changes, by a move of its own or of an ancestor. It is
// told once until the pose is next read, which is all a system syncing poses needs.
class TransformWatcher {
public:
    virtual void transformMoved(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// World values are composed from the parent chain when first read after a change, then kept
// until this transform or an ancestor changes.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return *owner_; }

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalScale(Vec3 s);

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 lossyScale() const { return world().scale; }
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    void setPositionAndRotation(Vec3 world, Quat rotation);

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // Local-to-world matrix (translation, rotation, scale).
    Mat4 worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    Transform* parent() const { return parent_; }
    // Changes the parent; with keepWorldPose the object stays where it is in the world.
    // Refuses (returns false) to make an object a child of itself or of a descendant.
    bool setParent(Transform* parent, bool keepWorldPose = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& child(std::size_t index) const { return *children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    bool isAncestorOf(const Transform& other) const;

    // One watcher at most: the physics world watches the objects that carry its colliders.
    void setWatcher(TransformWatcher* watcher) { watcher_ = watcher; }

private:
    struct WorldPose {
        Vec3 position{0.0f};
        Quat rotation = kIdentity;
        Vec3 scale{1.0f};
    };

    const WorldPose& world() const {
        if (stale_) {
            refreshWorld();
        }
        return world_;
    }
    void refreshWorld() const;
    // Marks this subtree's world poses stale. A stale transform's descendants are all stale
    // already, so a transform moved many times between reads costs one walk.
    void invalidate();

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentity;
    Vec3 localScale_{1.0f};
    mutable WorldPose world_;
    mutable bool stale_ = true;
    TransformWatcher* watcher_ = nullptr;
};

} // namespace ah
