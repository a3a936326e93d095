#pragma once

namespace ah {

// A platform service that takes part in the frame (physics, input, rendering, audio, ...).
// The engine calls these at fixed points of every frame, in the order the systems were added.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;

    // 1. Before anything else: read devices, deliver interface events.
    virtual void onPollEvents() {}
    // 2. After the components' onFixedStep, once per fixed step: simulate, then report.
    virtual void onFixedStep(float /*dt*/) {}
    // 3. After the components' onFrame.
    virtual void onFrame(float /*dt*/) {}
    // 5. After the components' onLateFrame.
    virtual void onLateFrame(float /*dt*/) {}
    // 6. Draw (a headless run has nothing here).
    virtual void onRender() {}
    // 7. Last, after destroys and a scene load.
    virtual void onFrameEnd() {}
    // Around a scene change: before the old objects go, after the new ones are created.
    virtual void onSceneUnloading() {}
    virtual void onSceneLoaded() {}
};

} // namespace ah
