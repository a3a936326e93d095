#pragma once

#include <type_traits>

namespace ah {

// A platform service that takes part in the frame (physics, input, rendering, audio, ...).
// The engine calls these at fixed points of every frame, in the order the systems were added;
// app/FrameTable.cpp lists which system takes part where.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // Before anything else: read devices, deliver interface events.
    virtual void onPollEvents() {}
    // Once every system has polled: from here on the frame's input does not change.
    virtual void onEventsPolled() {}
    // After the components' onFixedStep, once per fixed step: simulate, then report.
    virtual void onFixedStep(float /*dt*/) {}
    // After the components' onFrame.
    virtual void onFrame(float /*dt*/) {}
    // After the components' onLateFrame.
    virtual void onLateFrame(float /*dt*/) {}
    // Draw (a headless run has nothing here).
    virtual void onRender() {}
    // Last, after destroys and a scene load.
    virtual void onFrameEnd() {}
    // Around a scene change: before the old objects go, after the new ones are created.
    virtual void onSceneUnloading() {}
    virtual void onSceneLoaded() {}
};

// The hooks above as flags, in the order the engine reaches them.
enum class FramePhase : unsigned {
    PollEvents = 1u << 0,
    EventsPolled = 1u << 1,
    FixedStep = 1u << 2,
    Frame = 1u << 3,
    LateFrame = 1u << 4,
    Render = 1u << 5,
    FrameEnd = 1u << 6,
    SceneUnloading = 1u << 7,
    SceneLoaded = 1u << 8,
};
using FramePhases = unsigned;

constexpr FramePhases operator|(FramePhase a, FramePhase b) {
    return static_cast<FramePhases>(a) | static_cast<FramePhases>(b);
}
constexpr FramePhases operator|(FramePhases a, FramePhase b) {
    return a | static_cast<FramePhases>(b);
}

// The phases a system type takes part in: the hooks it declares itself.
template <class S> constexpr FramePhases framePhasesOf() {
    static_assert(std::is_base_of_v<EngineSystem, S>);
    FramePhases phases = 0;
    auto take = [&phases](bool declared, FramePhase phase) {
        if (declared) {
            phases = phases | phase;
        }
    };
    take(!std::is_same_v<decltype(&S::onPollEvents), void (EngineSystem::*)()>,
         FramePhase::PollEvents);
    take(!std::is_same_v<decltype(&S::onEventsPolled), void (EngineSystem::*)()>,
         FramePhase::EventsPolled);
    take(!std::is_same_v<decltype(&S::onFixedStep), void (EngineSystem::*)(float)>,
         FramePhase::FixedStep);
    take(!std::is_same_v<decltype(&S::onFrame), void (EngineSystem::*)(float)>, FramePhase::Frame);
    take(!std::is_same_v<decltype(&S::onLateFrame), void (EngineSystem::*)(float)>,
         FramePhase::LateFrame);
    take(!std::is_same_v<decltype(&S::onRender), void (EngineSystem::*)()>, FramePhase::Render);
    take(!std::is_same_v<decltype(&S::onFrameEnd), void (EngineSystem::*)()>, FramePhase::FrameEnd);
    take(!std::is_same_v<decltype(&S::onSceneUnloading), void (EngineSystem::*)()>,
         FramePhase::SceneUnloading);
    take(!std::is_same_v<decltype(&S::onSceneLoaded), void (EngineSystem::*)()>,
         FramePhase::SceneLoaded);
    return phases;
}

} // namespace ah
