/*
 * Logs each engine hook as it arrives, with frame number and game time. The start hook sets three
 * timers going side by side: a count-down sequence, one delayed call and a repeating one.
 * Meanwhile the frame hook stops the game clock once and starts it again, so the log shows the
 * timers holding.
 */
#include "app/sandbox/LifecycleNarrator.h"

#include "platform/engine/Engine.h"

namespace app {

void LifecycleNarrator::describe(ah::TypeBuilder<LifecycleNarrator>& t) {
    t.field("label", &LifecycleNarrator::label)
        .field("pauseAfter", &LifecycleNarrator::pauseAfter)
        .operation("Tick", &LifecycleNarrator::Tick)
        .operation("Announce", &LifecycleNarrator::Announce);
}

void LifecycleNarrator::say(const std::string& what) {
    log().info(label + ": " + what + " (frame " + std::to_string(time().frameCount()) +
               ", game time " + std::to_string(time().gameTime()) + ")");
}

void LifecycleNarrator::onCreated() {
    say("created");
}

void LifecycleNarrator::onActivated() {
    say("activated");
}

void LifecycleNarrator::onStarted() {
    say("started");
    startSequence(countDown());
    // The strings must match the operation names registered in describe, since these calls go by
    // name.
    invoke("Announce", 0.5f);
    invokeRepeating("Tick", 0.25f, 0.25f);
}

void LifecycleNarrator::onFrame() {
    const double now = time().gameTime();
    if (!paused_ && now >= pauseAfter && time().timeScale() > 0.0f) {
        // Never cleared, so the clock is paused only once in this component's life.
        paused_ = true;
        // Game time stands still at scale 0, so the half second has to be measured on the unscaled
        // clock.
        pausedAtUnscaled_ = time().unscaledTime();
        time().setTimeScale(0.0f);
        say("time scale 0: ticks and the count-down hold");
    } else if (paused_ && time().timeScale() == 0.0f &&
               time().unscaledTime() - pausedAtUnscaled_ >= 0.5) {
        time().setTimeScale(1.0f);
        say("time scale 1 again after 0.5 s of real time");
    }
}

void LifecycleNarrator::onDeactivated() {
    say("deactivated");
}

void LifecycleNarrator::onRemoved() {
    say("removed");
}

void LifecycleNarrator::Tick() {
    say("tick " + std::to_string(++ticks_));
}

void LifecycleNarrator::Announce() {
    say("announce, invoked by name after 0.5 s");
}

ah::Sequence LifecycleNarrator::countDown() {
    say("sequence: first step runs inside the start call");
    for (int i = 3; i > 0; --i) {
        co_await ah::waitSeconds(0.4);
        say("sequence: " + std::to_string(i));
    }
    co_await ah::nextFrame();
    say("sequence: done; destroying the helper object");
    // With no object of that name, the sequence simply ends.
    if (ah::SceneObject* helper = scenes().findByName("Helper")) {
        scenes().destroy(*helper, 0.2f);
    }
}

} // namespace app
