/*
 * Checks delayed and repeated calls of a named operation on a component. The fixture loads one
 * object, A, with a LifecycleProbe whose pokes counter shows how often the operation ran. The
 * tests advance game time through the harness and compare the counter just before and just after a
 * run is due.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/LifecycleProbe.h"

#include <gtest/gtest.h>

namespace ah::test {
namespace {

class Invocations : public ::testing::Test {
protected:
    void SetUp() override {
        h.loadScene(
            "s",
            R"({ "objects": [ { "name": "A", "components": [ { "type": "LifecycleProbe" } ] } ] })");
        // The pointer is borrowed from the scene, so it must not be used once A has been
        // destroyed.
        probe = h.object("A").getComponent<LifecycleProbe>();
    }
    EngineHarness h;
    LifecycleProbe* probe = nullptr;
};

TEST_F(Invocations, RunOnceAfterTheirDelay) {
    ASSERT_TRUE(probe->invoke("Poke", 1.0f));
    h.seconds(0.95);
    EXPECT_EQ(probe->pokes, 0);
    h.seconds(0.1);
    EXPECT_EQ(probe->pokes, 1);
    h.seconds(3.0);
    EXPECT_EQ(probe->pokes, 1);
}

TEST_F(Invocations, RepeatAtTheirIntervalAndADelayOfZeroRunsAtOnce) {
    probe->invokeRepeating("Poke", 0.0f, 3.0f);
    h.frames(1);
    EXPECT_EQ(probe->pokes, 1);
    // Runs fall at 0, 3 and 6 seconds, so stopping just past 6 gives three.
    h.seconds(6.05);
    EXPECT_EQ(probe->pokes, 3);
}

TEST_F(Invocations, StandStillWhileTheTimeScaleIsZero) {
    probe->invokeRepeating("Poke", 1.0f, 1.0f);
    h.engine().time().setTimeScale(0.0f);
    h.seconds(5.0);
    EXPECT_EQ(probe->pokes, 0);
    h.engine().time().setTimeScale(1.0f);
    // None of the 5 stopped seconds counted towards the delay. The whole first second is still to
    // pass, and 1.05 seconds gives one run instead of a burst.
    h.seconds(1.05);
    EXPECT_EQ(probe->pokes, 1);
}

TEST_F(Invocations, CancelStopsThemAndDestroyEndsThem) {
    probe->invokeRepeating("Poke", 0.1f, 0.1f);
    h.seconds(0.25);
    // The count so far is taken as it is, since the test cares that it stops growing, not what it
    // reached.
    const int before = probe->pokes;
    probe->cancelInvoke("Poke");
    h.seconds(1.0);
    EXPECT_EQ(probe->pokes, before);
    probe->invokeRepeating("Poke", 0.1f, 0.1f);
    h.scenes().destroy(h.object("A"));
    h.frames(1);
    // Looks at the scheduler itself, because the probe went with its object and its counter can no
    // longer be read.
    EXPECT_EQ(h.engine().scheduler().invocationCount(), 0u);
}

TEST_F(Invocations, AnUnknownOperationIsRefusedWithALogLine) {
    EXPECT_FALSE(probe->invoke("NoSuchThing", 0.0f));
    EXPECT_TRUE(h.engine().log().contains("No operation 'NoSuchThing' to invoke on A"));
}

} // namespace
} // namespace ah::test
