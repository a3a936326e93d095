#pragma once

#include <cstdint>

namespace ah {

// Frame and game clocks. Game time is scaled by the time scale; the fixed step runs on game
// time too, so a time scale of 0 stops physics, timed sequences and timed invocations while
// input and the interface (which read unscaled time) keep working.
class Time {
public:
    static constexpr float kFixedStep = 0.02f;
    // A long stall runs at most this many fixed steps; the rest of the backlog is dropped.
    static constexpr int kMaxFixedStepsPerFrame = 8;
    // A frame longer than this counts as this long, so one hitch cannot jump the game ahead.
    static constexpr float kMaxFrameDelta = 0.25f;

    // Scaled frame time; inside a fixed step it is the fixed step.
    float deltaTime() const { return inFixedStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float fixedDeltaTime() const { return kFixedStep; }
    // Seconds of game time since the engine started.
    double gameTime() const { return gameTime_; }
    double unscaledTime() const { return unscaledTime_; }
    // Frames begun before the current one: 0 in the first frame.
    std::int64_t frameCount() const { return frameCount_; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
    bool inFixedStep() const { return inFixedStep_; }

    // Called by the engine's frame: advances the clocks and returns the fixed steps due.
    int beginFrame(float realDelta);
    void setInFixedStep(bool inside) { inFixedStep_ = inside; }

private:
    float deltaTime_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    double gameTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double fixedBacklog_ = 0.0;
    std::int64_t frameCount_ = -1;
    float timeScale_ = 1.0f;
    bool inFixedStep_ = false;
};

} // namespace ah
