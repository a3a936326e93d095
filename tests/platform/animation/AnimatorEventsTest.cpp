/*
 * Runs small controllers written inside each test and counts how often their clip events reach a
 * component. The play helper loads an object with an Animator and a LifecycleProbe, gives the
 * Animator the parsed controller and returns the probe, whose pokes counter goes up when "Poke" is
 * called. The tests then step the engine and compare the counter with the event times passed, over
 * single plays, loops, re-entered states and a pause.
 */
#include "tests/platform/animation/AnimationFixture.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

// A clip's moments call the operations of the animated object's components, as the clip
// passes them in game time.
class ClipEvents : public ::testing::Test {
protected:
    // The probe type must be registered before play loads a scene that names it.
    ClipEvents() { registerProbes(h.engine().registry()); }

    // The Animator is loaded without a controller and receives the parsed one directly, so a test
    // needs no controller file. No frame runs in here, so the clip's time starts with the caller's
    // first step.
    LifecycleProbe& play(const std::string& controllerText) {
        h.loadScene("events", R"({ "objects": [ { "name": "Subject",
            "components": [ { "type": "Animator" }, { "type": "LifecycleProbe" } ] } ] })");
        std::string error;
        auto controller = AnimatorController::parse(controllerText, "events", "events.json", error);
        EXPECT_NE(controller, nullptr) << error;
        h.animator("Subject").setController(controller);
        return *h.object("Subject").getComponent<LifecycleProbe>();
    }

    AnimationHarness h;
};

// The checks fall at 0.25, 0.75 and 2.75 s, well away from the events at 0 and 0.5, so rounding to
// whole frames cannot change the counts.
TEST_F(ClipEvents, FireOnceEachAsAClipPlaysThrough) {
    LifecycleProbe& probe = play(R"({ "clips": { "once": { "duration": 1,
        "events": [ [0, "Poke"], [0.5, "Poke"] ] } }, "states": [ { "name": "A", "clip": "once" } ] })");
    h.seconds(0.25);
    EXPECT_EQ(probe.pokes, 1) << "the moment at the start is passed in the first step";
    h.seconds(0.5);
    EXPECT_EQ(probe.pokes, 2);
    h.seconds(2.0);
    EXPECT_EQ(probe.pokes, 2) << "a clip that has ended calls nothing more";
}

TEST_F(ClipEvents, FireEveryRoundOfALoop) {
    LifecycleProbe& probe = play(R"({ "clips": { "beat": { "duration": 0.5, "loop": true,
        "events": [ [0.25, "Poke"] ] } }, "states": [ { "name": "A", "clip": "beat" } ] })");
    // The event is passed at 0.25, 0.75, 1.25 and 1.75 s; the fifth would come at 2.25, so 2.1 s
    // gives exactly four.
    h.seconds(2.1);
    EXPECT_EQ(probe.pokes, 4);
}

// Act's event sits at time 0, so it can fire a second time only if entering the state starts its
// clip from the beginning.
TEST_F(ClipEvents, FireAgainWhenTheirStateIsEnteredAgain) {
    LifecycleProbe& probe = play(R"({ "parameters": { "Go": false },
        "clips": { "still": { "duration": 0 }, "start": { "duration": 0.5, "events": [ [0, "Poke"] ] } },
        "states": [ { "name": "Rest", "clip": "still" }, { "name": "Act", "clip": "start" } ],
        "transitions": [ { "from": "Rest", "to": "Act", "when": [ { "parameter": "Go", "is": true } ] },
                         { "from": "Act", "to": "Rest", "when": [ { "parameter": "Go", "is": false } ] } ] })");
    h.seconds(0.5);
    EXPECT_EQ(probe.pokes, 0);
    Animator& a = h.animator("Subject");
    for (int round = 1; round <= 2; ++round) {
        a.setBool("Go", true);
        h.seconds(0.3);
        a.setBool("Go", false);
        h.seconds(0.3);
        EXPECT_EQ(probe.pokes, round);
    }
}

TEST_F(ClipEvents, WaitWhileTheGameIsPaused) {
    LifecycleProbe& probe = play(R"({ "clips": { "once": { "duration": 1,
        "events": [ [0.5, "Poke"] ] } }, "states": [ { "name": "A", "clip": "once" } ] })");
    h.seconds(0.25);
    h.engine().time().setTimeScale(0.0f);
    // These frames would carry the clip well past 0.5 s if it followed real time. Afterwards it
    // goes on from 0.25 to 0.75 s and passes the event once.
    h.frames(60);
    EXPECT_EQ(probe.pokes, 0);
    h.engine().time().setTimeScale(1.0f);
    h.seconds(0.5);
    EXPECT_EQ(probe.pokes, 1);
}

TEST_F(ClipEvents, NobodyToAnswerIsReportedOnce) {
    play(R"({ "clips": { "beat": { "duration": 0.2, "loop": true, "events": [ [0.1, "Shout"] ] } },
        "states": [ { "name": "A", "clip": "beat" } ] })");
    h.seconds(1.0);
    // The event comes round about five times in this second, at 0.1, 0.3, 0.5 s and so on, yet
    // only one line may be logged.
    EXPECT_EQ(h.logMentions("calls 'Shout', which no component of the object has"), 1);
}

} // namespace
} // namespace ah::test
