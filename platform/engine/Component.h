#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Sequence.h"

#include <string_view>

namespace ah {

class ComponentType;
class Engine;
class Log;
class Random;
class SceneManager;
class SceneObject;
class Time;
class Transform;

// A behaviour attached to a scene object. The engine calls the hooks below; a component
// overrides the ones it needs. Order for one component:
//   onCreated   once, when its object is first active in the hierarchy
//   onActivated each time it becomes active and enabled (right after onCreated the first time)
//   onStarted   once, before its first onFixedStep or onFrame
//   onFixedStep / onFrame / onLateFrame  while active and enabled
//   onDeactivated each time it stops being active and enabled
//   onRemoved   once, when it or its object is destroyed (only if it was created)
// The engine calls a per-frame hook only on components whose class overrides it: the base
// versions of onFixedStep, onFrame and onLateFrame note that they ran, and the engine then
// stops calling them, so a prop with no frame work costs nothing per frame. An override must
// therefore never call them.
class Component : public EngineObject {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    Engine& engine() const;
    Time& time() const;
    Log& log() const;
    Random& random() const;
    SceneManager& scenes() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const { return active_; }
    bool started() const { return started_; }
    // Registry entry of this component's type; null for unregistered types.
    const ComponentType* type() const { return type_; }

    template <class T> T* getComponent() const;

    // Timed sequences run their first step inside this call and end with this component
    // (destroyed or deactivated) or when stopped.
    SequenceId startSequence(Sequence sequence);
    void stopSequence(SequenceId id);
    void stopAllSequences();
    // Timed invocation of one of this component's registered operations by name, on game
    // time. Returns false (and logs) when the type has no such operation.
    bool invoke(std::string_view operation, float delaySeconds);
    bool invokeRepeating(std::string_view operation, float delaySeconds, float intervalSeconds);
    // Cancels pending invocations of that operation; an empty name cancels them all.
    void cancelInvoke(std::string_view operation = {});

protected:
    virtual void onCreated() {}
    virtual void onActivated() {}
    virtual void onStarted() {}
    virtual void onFixedStep() { idleHooks_ |= kFixedStepHook; }
    virtual void onFrame() { idleHooks_ |= kFrameHook; }
    virtual void onLateFrame() { idleHooks_ |= kLateFrameHook; }
    virtual void onDeactivated() {}
    virtual void onRemoved() {}

private:
    friend class SceneObject;
    friend class Engine;
    friend class SceneManager;
    friend class ComponentType;

    static constexpr unsigned char kFixedStepHook = 1;
    static constexpr unsigned char kFrameHook = 2;
    static constexpr unsigned char kLateFrameHook = 4;

    SceneObject* object_ = nullptr;
    const ComponentType* type_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool active_ = false;
    bool started_ = false;
    bool removed_ = false;
    bool listed_ = false;         // in the engine's lists of per-frame hooks
    unsigned char idleHooks_ = 0; // the per-frame hooks this class leaves as they are
};

} // namespace ah

#include "platform/engine/SceneObject.h"

template <class T> T* ah::Component::getComponent() const {
    return object_->getComponent<T>();
}
