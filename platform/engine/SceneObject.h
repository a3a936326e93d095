#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ah {

class Component;
class Engine;

inline constexpr int kLayerCount = 32;

// A named node of a scene: a tag, a layer, an active flag, a transform and components.
// Objects are made and destroyed through the SceneManager; the object graph is never
// changed under an iteration (destroys are carried out at the end of the frame).
class SceneObject : public EngineObject {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    Engine& engine() const { return *engine_; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    // Path of names from the scene root, "Canvas/HUD/Pages".
    std::string path() const;
    // Whether a destroy has been carried out or is pending for this object.
    bool destroyed() const { return destroyed_; }

    // Adds a component; on an active object it is created and activated at once.
    template <class T, class... Args> T& addComponent(Args&&... args);
    template <class T> T* getComponent() const;
    template <class T> std::vector<T*> getComponents() const;
    // This object first, then its descendants depth first.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors nearest first.
    template <class T> T* getComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Adds a component built elsewhere (the scene loader); takes ownership.
    Component& adoptComponent(std::unique_ptr<Component> component);

private:
    friend class Transform;
    friend class SceneManager;
    friend class Component;

    void hierarchyChanged(bool wasActiveInHierarchy);
    // Brings every component of this subtree in line with its active and enabled state.
    void refreshSubtree();
    void refreshComponents();
    void refreshComponent(Component& component);

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool attached_ = false;   // part of the live world; hooks run only then
    bool persistent_ = false; // survives scene loads
    bool destroyed_ = false;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args> T& SceneObject::addComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    adoptComponent(std::move(component));
    return ref;
}

template <class T> T* SceneObject::getComponent() const {
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            return typed;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> SceneObject::getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
            out.push_back(typed);
        }
    }
    return out;
}

template <class T> T* SceneObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) {
        return nullptr;
    }
    if (T* own = getComponent<T>()) {
        return own;
    }
    for (const Transform* child : transform_.children()) {
        if (T* found = child->object().getComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy()) {
        return out;
    }
    for (T* own : getComponents<T>()) {
        out.push_back(own);
    }
    for (const Transform* child : transform_.children()) {
        for (T* found : child->object().getComponentsInChildren<T>(includeInactive)) {
            out.push_back(found);
        }
    }
    return out;
}

template <class T> T* SceneObject::getComponentInParent() const {
    for (const SceneObject* o = this; o != nullptr;
         o = o->transform_.parent() != nullptr ? &o->transform_.parent()->object() : nullptr) {
        if (T* found = o->getComponent<T>()) {
            return found;
        }
    }
    return nullptr;
}

} // namespace ah

#include "platform/engine/Component.h"
