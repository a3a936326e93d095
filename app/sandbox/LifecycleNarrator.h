#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistry.h"

namespace app {

// Says in the log what the engine does to it: its hooks, a timed sequence, a timed and a
// repeating invocation, and what a time scale of 0 holds back.
class LifecycleNarrator : public ah::Component {
public:
    static void describe(ah::TypeBuilder<LifecycleNarrator>& t);

    std::string label = "narrator";
    float pauseAfter = 1.0f; // seconds of game time before it pauses the clock for a while

    void Tick();
    void Announce();

protected:
    void onCreated() override;
    void onActivated() override;
    void onStarted() override;
    void onFrame() override;
    void onDeactivated() override;
    void onRemoved() override;

private:
    ah::Sequence countDown();
    void say(const std::string& what);

    int ticks_ = 0;
    bool paused_ = false;
    double pausedAtUnscaled_ = 0.0;
};

} // namespace app
