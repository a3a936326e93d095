/*
 * Poses are stored relative to the parent, and world values are derived from the parent chain.
 * Setters write the local value and call invalidate(), which marks the subtree stale; the next
 * world read goes through refreshWorld(), which brings the ancestors up to date too. World setters
 * first convert into the parent's space and then take the same path, and setParent() relinks the
 * hierarchy before using them. Point transforms and worldMatrix() walk the chain through the local
 * values instead of the cached pose.
 */
#include "platform/engine/Transform.h"

#include "platform/engine/SceneObject.h"

#include <algorithm>

namespace ah {

void Transform::setLocalPosition(Vec3 p) {
    localPosition_ = p;
    invalidate();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = glm::normalize(q);
    invalidate();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    invalidate();
}

void Transform::refreshWorld() const {
    // The same composition as walking the chain each time, so a cached pose is bit for bit
    // the one it replaces.
    if (parent_ == nullptr) {
        world_ = {localPosition_, localRotation_, localScale_};
    } else {
        // Reading the parent's rotation and scale refreshes the parent as well, so a fresh
        // transform never sits under a stale one. invalidate() relies on this when it stops early.
        world_ = {parent_->transformPoint(localPosition_), parent_->rotation() * localRotation_,
                  parent_->lossyScale() * localScale_};
    }
    stale_ = false;
}

void Transform::invalidate() {
    if (stale_) {
        return;
    }
    stale_ = true;
    if (watcher_ != nullptr) {
        watcher_->transformMoved(*this);
    }
    for (Transform* child : children_) {
        child->invalidate();
    }
}

void Transform::setPosition(Vec3 world) {
    localPosition_ = parent_ == nullptr ? world : parent_->inverseTransformPoint(world);
    invalidate();
}

void Transform::setRotation(Quat world) {
    const Quat q = glm::normalize(world);
    localRotation_ = parent_ == nullptr ? q : glm::normalize(glm::inverse(parent_->rotation()) * q);
    invalidate();
}

void Transform::setPositionAndRotation(Vec3 world, Quat rotation) {
    setPosition(world);
    setRotation(rotation);
}

Mat4 Transform::worldMatrix() const {
    Mat4 local = glm::mat4_cast(localRotation_);
    local[0] *= localScale_.x;
    local[1] *= localScale_.y;
    local[2] *= localScale_.z;
    local[3] = Vec4(localPosition_, 1.0f);
    return parent_ == nullptr ? local : parent_->worldMatrix() * local;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    const Vec3 p = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ == nullptr ? p : parent_->transformPoint(p);
}

// Undoes the chain from the outermost ancestor inwards: for an unrotated root at x 10 with scale
// 2, world x 14 becomes 2. An axis scaled to 0 cannot be inverted and yields 0.
Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = parent_ == nullptr ? world : parent_->inverseTransformPoint(world);
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

bool Transform::isAncestorOf(const Transform& other) const {
    for (const Transform* p = other.parent_; p != nullptr; p = p->parent_) {
        if (p == this) {
            return true;
        }
    }
    return false;
}

bool Transform::setParent(Transform* parent, bool keepWorldPose) {
    if (parent == parent_) {
        return true;
    }
    // A cycle would leave the recursive walks up the parent chain without an end.
    if (parent == this || (parent != nullptr && isAncestorOf(*parent))) {
        return false;
    }
    // Captured before relinking, because a stale pose would otherwise be composed from the new
    // parent.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    const Vec3 worldScale = lossyScale();
    const bool wasActive = owner_->activeInHierarchy();
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (keepWorldPose) {
        setPosition(worldPos);
        setRotation(worldRot);
        const Vec3 parentScale = parent_ != nullptr ? parent_->lossyScale() : Vec3{1.0f};
        // World scale 2 under parent scale 4 gives local 0.5; under a parent axis of 0 the world
        // value itself becomes the local one.
        auto safeDiv = [](float v, float s) { return s != 0.0f ? v / s : v; };
        localScale_ = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)};
    }
    // Without keepWorldPose no setter has run, so this is what makes the subtree recompute under
    // the new parent.
    invalidate();
    owner_->hierarchyChanged(wasActive);
    return true;
}

} // namespace ah
