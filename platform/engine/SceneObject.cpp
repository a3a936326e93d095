/*
 * Runs component hooks as a scene node becomes active or stops being so. Adopting a component,
 * flipping the active flag and changing the hierarchy lead to refreshComponent, which compares the
 * wanted state with the recorded one and calls hooks only for the difference. Until attached_ is
 * set, such changes are recorded without running hooks.
 */
#include "platform/engine/SceneObject.h"

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"

#include <typeindex>

namespace ah {

SceneObject::SceneObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

// Components are freed with the object; their hooks have run when it was destroyed.
SceneObject::~SceneObject() = default;

void SceneObject::setLayer(int layer) {
    if (layer >= 0 && layer < kLayerCount) {
        layer_ = layer;
    }
}

bool SceneObject::activeInHierarchy() const {
    // Walks up to the root; a single inactive or destroyed object on the way, this one included,
    // makes the answer false.
    for (const SceneObject* o = this; o != nullptr;
         o = o->transform_.parent() != nullptr ? &o->transform_.parent()->object() : nullptr) {
        if (!o->activeSelf_ || o->destroyed_) {
            return false;
        }
    }
    return true;
}

void SceneObject::setActive(bool active) {
    if (active == activeSelf_) {
        return;
    }
    activeSelf_ = active;
    if (attached_) {
        refreshSubtree();
    }
}

std::string SceneObject::path() const {
    const Transform* parent = transform_.parent();
    return parent == nullptr ? name_ : parent->object().path() + "/" + name_;
}

Component& SceneObject::adoptComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    ref.object_ = this;
    if (ref.type_ == nullptr) {
        // typeid on the reference gives the concrete class, so a component that came without a
        // type is looked up by what it really is.
        ref.type_ = engine_->registry().find(std::type_index(typeid(ref)));
    }
    components_.push_back(std::move(component));
    if (attached_) {
        refreshComponent(ref);
    }
    return ref;
}

void SceneObject::hierarchyChanged(bool wasActiveInHierarchy) {
    // wasActiveInHierarchy must be read before the move. A move between two active parents then
    // runs no hooks.
    if (attached_ && wasActiveInHierarchy != activeInHierarchy()) {
        refreshSubtree();
    }
}

void SceneObject::refreshSubtree() {
    refreshComponents();
    const auto children = transform_.children(); // hooks may reparent
    for (Transform* child : children) {
        child->object().refreshSubtree();
    }
}

void SceneObject::refreshComponents() {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        refreshComponent(*components_[i]);
    }
}

void SceneObject::refreshComponent(Component& c) {
    if (!attached_ || c.removed_) {
        return;
    }
    // enabled_ is not asked here: a disabled component on an active object is still created, once,
    // but not activated.
    if (!c.created_ && activeInHierarchy()) {
        c.created_ = true;
        c.onCreated();
    }
    // Asked again: onCreated may have hidden the object or disabled the component.
    const bool wanted = c.created_ && c.enabled_ && activeInHierarchy();
    // The flag changes before the hook runs, so a refresh started inside the hook sees the new
    // state and does not repeat it.
    if (wanted && !c.active_) {
        c.active_ = true;
        engine_->componentActivated(c);
        c.onActivated();
    } else if (!wanted && c.active_) {
        c.active_ = false;
        engine_->componentDeactivated(c);
        c.onDeactivated();
    }
}

} // namespace ah
